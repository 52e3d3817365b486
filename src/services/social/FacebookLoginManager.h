#pragma once

#include <functional>

#include "core/base/Singleton.h"

namespace seafront {

/// Keeps the social network's account in the save store.
class FacebookLoginManager : public Singleton<FacebookLoginManager> {
 public:
  void LoginAction(const std::function<void(bool loggedIn)>& callback);
  /// Stores the user's name and picture address and calls back, unless the user has logged out in the meantime.
  void RequestProfile(std::function<void()> stored);
  /// Forgets the account; the network itself is not told.
  void LoginOut();
  /// Whether a token that has not expired and a name are stored.
  bool IsHadLogin() const;
};

}  // namespace seafront
