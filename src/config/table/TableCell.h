#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/BigNumber.h"

namespace seafront {

/// What a number column gives when the table does not have it.
enum class MissingColumn { GivesZero, IsAnError };

/// One cell and its place, read as the type that a row model wants. Lists are separated by "#". A cell that does not
/// convert raises an error naming table, row and column; a column that the table lacks gives the type's empty value.
class TableCell {
 public:
  struct Place {
    std::string_view table;
    size_t row = 0;
    std::string_view column;
  };

  TableCell(std::optional<std::string_view> text, Place place, MissingColumn missing = MissingColumn::GivesZero)
      : text(text), place(place), missing(missing) {}

  bool Exists() const { return text.has_value(); }
  bool IsEmpty() const { return !text || text->empty(); }

  std::string Text() const { return std::string(text.value_or("")); }
  std::vector<std::string> Texts() const;

  // The strict readings: "2.5" is no integer, and an empty cell is neither a number nor a list.
  int Int() const;
  std::int64_t Long() const;
  float Float() const;
  double Double() const;
  /// True exactly when the cell is the integer 1.
  bool Flag() const { return Int() == 1; }
  std::vector<int> Ints() const;
  std::vector<double> Doubles() const;
  /// Like `Ints`, but each piece is a decimal that is rounded.
  std::vector<int> RoundedInts() const;

  /// The lenient reading of `BaseAutoCSVReader::TypeTransaction`, for the types that it knows.
  template <class T>
  T As() const;

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  template <class Parser>
  auto Parse(Parser parser) const -> decltype(parser(std::string_view()));
  template <class Parser>
  auto ParseList(Parser parser) const -> std::vector<decltype(parser(std::string_view()))>;

  std::optional<std::string_view> text;
  Place place;
  MissingColumn missing;
};

}  // namespace seafront
