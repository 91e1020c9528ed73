// The browser runtime functions SDL's own browser code calls, which the toolchain of this
// version does not add by itself.
mergeInto(LibraryManager.library, {
  fletchmoor_sdl_runtime__deps: ["$autoResumeAudioContext", "$dynCall"],
  fletchmoor_sdl_runtime: function () {},
});
