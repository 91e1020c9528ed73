# Read by ctest after the discovered tests: the longest start first, so that on a fresh build
# (no timings of an earlier run yet) the last minutes are not one long test running alone.
# Seconds as last measured; ctest keeps its own figures from then on. A parameterised case is
# named as ctest lists it, with its "# GetParam()" note.
foreach(entry
    "35|MixCapture.ABusyBattleWithMusicNeverClips"
    "14|Fuzz.RandomInputThroughEverySceneNeverCrashesFailsOrDamagesTheSave"
    "10|FreeCoins.TheButtonWaitsOutTheCountdownShowingItThenIsUsableAgain"
    "8|Steps/SpearmanFreeze.AShortFreezeLeavesOneThrowCycle/hold  # GetParam() = hold"
    "8|Steps/SpearmanFreeze.AShortFreezeLeavesOneThrowCycle/turn  # GetParam() = turn"
    "8|Steps/SpearmanFreeze.AShortFreezeLeavesOneThrowCycle/throw  # GetParam() = throw"
    "7|Steps/SpearmanFreeze.AShortFreezeLeavesOneThrowCycle/wait  # GetParam() = wait"
    "7|Spearman.ItsSpearsReachAnIdlePlayer"
    "7|CrashRestart.KilledAtRandomMomentsTheGameNeverLosesOrDoublesCoinsAndTotals"
    "6|RealWindow.PlayShootPauseAndCloseWithTheMouseAndKeys"
    "5|Program.ABattleThatKillsAndDeclinesTheContinueLeavesItsCoinsBestScoreAndTotalsForTheNextRun"
    "5|MenuBattle.ALongRunStaysSmallAndLeavesTheSaveAsItWas"
    "5|Kinds/GearLooks.EveryItemLooksDifferentFromEveryOtherOfItsKind/helmets  # GetParam() = helmets"
    "4|PrefsRecoveryTest.ASaveLockedByAnotherProgramIsNotMovedAside"
    "4|Seeds/BonusBoxTimes.TheFirstComesTwentyToThirtySecondsInThenOneEverySixtyToNinety/seed_1  # GetParam() = 1"
    "4|Seeds/BonusBoxTimes.TheFirstComesTwentyToThirtySecondsInThenOneEverySixtyToNinety/seed_2  # GetParam() = 2"
    "4|Seeds/BonusBoxTimes.TheFirstComesTwentyToThirtySecondsInThenOneEverySixtyToNinety/seed_3  # GetParam() = 3")
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} cost)
  math(EXPR name_start "${bar} + 1")
  string(SUBSTRING "${entry}" ${name_start} -1 name)
  set_tests_properties("${name}" PROPERTIES COST ${cost})  # a name no longer there is ignored
endforeach()
# The sound capture plays in a real window paced by the clock: it takes half of the slots that
# test.sh gives ctest (twice as many as cores), and three at least, so that on two cores it
# shares the machine with one other test, or too few of its shots land.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
if(cores LESS 3)
  set(cores 3)
endif()
set_tests_properties("MixCapture.ABusyBattleWithMusicNeverClips" PROPERTIES PROCESSORS ${cores})
