#pragma once
// Hands SDL's window events to the input system. Only the engine sees SDL, so the event is
// declared here and defined by whoever includes SDL.
union SDL_Event;

namespace engine {

class Input;

// Returns whether the event was input (and was pushed).
bool FeedSdlEvent(Input& input, const SDL_Event& event);

}  // namespace engine
