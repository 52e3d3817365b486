#pragma once

namespace seafront {

/// The registry's place for the contact form. No screen opens the form, so there is nothing to keep.
class ContactUsManager {};

}  // namespace seafront
