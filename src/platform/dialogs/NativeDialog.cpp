/*
 * Builds the ready-made popups, where button order sets the indices used for pressing and
 * dismissing. Both leave appLink empty, so a rating link has to be filled in before the dialog is
 * shown.
 */
#include "platform/dialogs/NativeDialog.h"

#include <utility>

NativeDialog NativeDialog::RatePopup(std::string title, std::string message) {
  return {DialogKind::Rate,
          std::move(title),
          std::move(message),
          {{"Rate Now", MessageState::RATED}, {"Later", MessageState::REMIND}, {"", MessageState::DECLINED}},
          1,
          {}};
}

NativeDialog NativeDialog::MessagePopup(std::string title, std::string message) {
  return {DialogKind::Message, std::move(title), std::move(message), {{"Retry", MessageState::OK}}, 0, {}};
}
