/*
 * Turns a tap on the share button into a copied text, a watermarked picture and a notice.
 * ShareScreenshotWithText does the immediate part, then SaveScreenshot waits for the frame, writes
 * the file and starts ShowNotice. The `message` field links the two steps: it is written on the
 * tap and read after the wait, so a second tap in between changes the text sent with the picture.
 */
#include "game/shell/My_NativeShare.hpp"

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/scene/screenshot.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
// Languages that get the Russian message.
bool ReadsRussian(const std::string& language) {
  // Whole codes are compared, so a longer form such as "ru-RU" gets the English message.
  return language == "ru" || language == "uk" || language == "be";
}

void ShowSharePart(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

std::string My_NativeShare::ComposeMessage(int32_t best_score, const std::string& language,
                                           const std::string& link) {
  const std::string b = std::to_string(best_score);
  if (ReadsRussian(language)) {
    // With no record yet, the text recommends the game instead of quoting a score of 0.
    if (best_score <= 0) {
      return "Fletchmoor 2 – отличная игра!\nЕе можно найти в Google Play \n" + link +
             " \n#Fletchmoor2";
    }
    return "Fletchmoor 2 – отличная игра!\nМой рекорд " + b + "! \n" + link + " \n#Fletchmoor2";
  }
  if (best_score <= 0) {
    return "Fletchmoor 2 - a great game.\nYou can find it in Google Play \n" + link;
  }
  // A best score of 12 with language "en" gives "My record in game #Fletchmoor2 is 12", the
  // challenge, then the link on its own line.
  return "My record in game #Fletchmoor2 is " + b + " \nTry to beat it! \n" + link;
}

void My_NativeShare::ShareScreenshotWithText() {
  // The notice of an earlier share stays out of this picture.
  StopRoutine("ShowNotice");
  // Stopping the routine skips the hide after its wait, so the notice has to be hidden here.
  ShowSharePart(notice, false);
  ShowSharePart(watermark, true);
  engine::DeviceService& device = world().System<engine::Services>().device();
  message = ComposeMessage(Player_statistics::best_score, device.Language(), store_link);
  // Copied before the picture is tried, so the text is there even if saving fails.
  device.SetClipboard(message);
  // A second tap before the picture is taken takes one picture.
  if (!IsRoutineRunning("SaveScreenshot")) StartRoutine("SaveScreenshot", SaveScreenshot());
}

engine::Routine My_NativeShare::SaveScreenshot() {
  // The frame that shows the watermark has been drawn by then.
  co_await engine::EndOfFrame{};
  const std::string folder = engine::PlayerPrefs::DataFolder();
  std::string saved;
  if (folder.empty() || screenshot_file.empty()) {
    engine::Log::Warn("share: no data folder; no picture saved");
  } else {
    const std::string path = (std::filesystem::path(folder) / screenshot_file).string();
    const std::string error = engine::WriteScreenshot(world().System<engine::RenderSystem>(), path);
    if (error.empty()) {
      // Set only after a successful write; an empty `saved` keeps the picture out of the notice.
      saved = screenshot_file;
      world().System<engine::Services>().device().SharePicture(path, message);
    } else {
      engine::Log::Warn("share: ", error);
    }
  }
  // Both failure branches also reach this line, so the watermark does not stay on screen.
  ShowSharePart(watermark, false);
  std::string text = "Copied to the clipboard";
  if (!saved.empty()) text += ". Picture saved: " + saved;
  StartRoutine("ShowNotice", ShowNotice(std::move(text)));
}

// Taken by value so that the coroutine owns the text after SaveScreenshot has ended.
engine::Routine My_NativeShare::ShowNotice(std::string text) {
  if (notice_text) notice_text->text = text;
  ShowSharePart(notice, true);
  co_await engine::WaitRealSeconds{notice_seconds};
  ShowSharePart(notice, false);
}

}  // namespace game
