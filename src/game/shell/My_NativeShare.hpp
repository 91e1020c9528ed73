#pragma once
// Sharing the record. A desktop has no share sheet, so the message goes to the clipboard and the
// screen, with the game's watermark over it, to a PNG in the data folder; a short notice says
// so, and the watermark goes again.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/text.hpp"

namespace game {

class My_NativeShare : public engine::Component {
 public:
  std::string message;
  engine::Ref<engine::GameObject> watermark;
  // The game's short store link, which ends the message.
  std::string store_link;
  // The picture's file name in the data folder.
  std::string screenshot_file;
  // Says what was shared, for a few seconds of real time.
  engine::Ref<engine::GameObject> notice;
  engine::Ref<engine::Text> notice_text;
  float notice_seconds = 3;

  void ShareScreenshotWithText();

  // The message for a best score and a system language ("ru").
  static std::string ComposeMessage(int32_t best_score, const std::string& language,
                                    const std::string& link);

 private:
  engine::Routine SaveScreenshot();
  engine::Routine ShowNotice(std::string text);
};

}  // namespace game
