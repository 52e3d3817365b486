#pragma once

#include "config/CsvReaderManager.h"
#include "core/base/ComponentBase.h"
#include "platform/templates/Fields.h"
#include "services/shop/packs/CardPackBoxes.h"
#include "ui/localization/SetUILocalize.h"

namespace seafront {

/// Shows the boxes of the limited card pack as its offer does, and names its toy.
class CardLimitPackageSuccessComponent final : public ComponentBase {
 private:
  void Bind(Fields& fields) override {
    boxes.Bind(fields);
    fields.Required("_ExtraToyUILabel", extraToyLabel);
  }

  void OnComponentInit() override {
    if (const ChestPackageConfigModel* pack = boxes.ShowLimitedPack())
      SetUILocalize(extraToyLabel, CsvReaderManager::Instance().ToyConfigDic().at(pack->ExtraToyId).ToyBuffName);
  }

  CardPackBoxes boxes;
  Ref<Label> extraToyLabel;
};

}  // namespace seafront
