# Read by ctest after the discovered tests: the longest start first, so that on a fresh build
# (no timings of an earlier run yet) the last minutes are not one long test running alone.
# Seconds as last measured; ctest keeps its own figures from then on.
foreach(entry
    "CrashRestart.KilledAtRandomMomentsTheGameNeverLosesOrDoublesCoinsAndTotals=60"
    "MenuBattle.ALongRunStaysSmallAndLeavesTheSaveAsItWas=30"
    "Fuzz.RandomInputThroughEverySceneNeverCrashesFailsOrDamagesTheSave=20"
    "Sides/ArcherAlone.KeepsShootingAndNeverWoundsItself/right=17"
    "Sides/ArcherAlone.KeepsShootingAndNeverWoundsItself/left=17"
    "FreeCoins.TheButtonWaitsOutTheCountdownShowingItThenIsUsableAgain=15"
    "Level1Waves.TheArcherShootsArcsThatWoundTheIdlePlayer=14"
    "Spearman.ItsSpearsReachAnIdlePlayer=13"
    "RealWindow.PlayShootPauseAndCloseWithTheMouseAndKeys=11")
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 cost)
  set_tests_properties("${name}" PROPERTIES COST ${cost})  # a name no longer there is ignored
endforeach()
