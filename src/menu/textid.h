#pragma once
// The lines of a language file the game shows, named once: text k of a table is line k of its
// file (line 1 first). A new line goes at the end of the files and of this list, so that the
// lines already there keep their meaning in every file, including a player's own.
namespace vx {

enum class TextId : int {
    // --- the menu window, its buttons and its game panel ---
    menuTitle = 1,
    newGame = 2,
    back = 3,
    help = 4,
    quit = 5,
    player1 = 6,
    player2 = 7,
    resetTotals = 8,
    windowSize = 9,
    fullScreen = 10,
    antiAliasing = 11,
    antiAliasingDefault = 12,
    antiAliasingNone = 13,
    planets = 14,
    person = 15,
    computer = 16,
    language = 17,
    // --- the announcement of a finished game ---
    player1Won = 18,
    player2Won = 19,
    draw = 20,
    // --- the about box and the options ---
    about = 21,
    options = 22,
    music = 23,
    effects = 24,
    game = 25,
    description = 26,
    gameDesignCredit = 27,
    programmingCredit = 28,
    soundCredit = 29,
    // --- the computer's levels, weakest first ---
    levelBeginner = 30,
    levelEasy = 31,
    levelNormal = 32,
    levelExpert = 33,
    // --- the hint and take-back controls, and their counts with the result ---
    hintButton = 34,
    undoButton = 35,
    hintsGiven = 36,
    takeBacks = 37,
    // --- lines that files written before them may lack ---
    madeBy = 38,
    closeHelp = 39,
    helpFile = 40,
    helpNotFound = 41,
    helpUnreadable = 42,
    volume = 43,
    // --- the caption of a computer seat's level, and the computer's pace, fastest first ---
    levelLabel = 44,
    pace = 45,
    paceQuick = 46,
    paceNormal = 47,
    paceSlow = 48,
    // --- the view ---
    cameraFollows = 49,
    // --- a game saved at the last close, offered again ---
    continueGame = 50,
    // --- the player's record against the computer's level set up in the menu ---
    playerRecord = 51,
    // --- the question before a quit, the game's score beside the totals, the colour-blind
    // palette ---
    quitQuestion = 52,
    quitLosesGame = 53,
    yesReturn = 54,
    noEscape = 55,
    gameScore = 56,
    totals = 57,
    colourBlind = 58,
    // --- the first game that teaches: the menu's button, the offer at the first start, the
    // lesson panel's buttons and step count, then each step's task and what its end says ---
    learnToPlay = 59,
    tutorialOffer = 60,
    notNow = 61,
    tutorialSkip = 62,
    tutorialNext = 63,
    tutorialLeave = 64,
    tutorialStepCount = 65,
    lessonCut = 66,
    lessonCutDone = 67,
    lessonCapture = 68,
    lessonCaptureRetry = 69,
    lessonCaptureDone = 70,
    lessonDoubleCapture = 71,
    lessonDoubleCaptureRetry = 72,
    lessonDoubleCaptureDone = 73,
    lessonTurnPasses = 74,
    lessonTurnPassesDone = 75,
    lessonCarelessCut = 76,
    lessonCarelessCutDone = 77,
    lessonHint = 78,
    lessonTakeBack = 79,
    lessonTakeBackDone = 80,
    lessonBeginnerGame = 81,
    lessonOver = 82,
    // --- the replays of kept games: the menu's button and list, the replay's controls, the
    // marks of the analysis ---
    replaysButton = 83,
    replayListTitle = 84,
    replayListEmpty = 85,
    replayDamaged = 86,
    replayPrevious = 87,
    replayNext = 88,
    replayClose = 89,
    replayPlay = 90,
    replayPause = 91,
    replaySpeed = 92,
    replayShowBest = 93,
    replayPlayOn = 94,
    replayPage = 95,
    replayCutOf = 96,
    replayLostOne = 97,
    replayLostMany = 98,
    replayAnalysing = 99,
    replayBestLit = 100,
    replayNoPointLost = 101,
    replayEstimate = 102,
    onlineButton = 103,
    onlineTitle = 104,
    onlinePort = 105,
    onlineHost = 106,
    onlineAddress = 107,
    onlineCode = 108,
    onlineJoin = 109,
    onlineClose = 110,
    onlineHosting = 111,
    onlineConnecting = 112,
    onlineWaiting = 113,
    onlineYourTurn = 114,
    onlineTheirTurn = 115,
    onlineOtherAway = 116,
    onlineRejoining = 117,
    onlineOtherLeft = 118,
    onlineUnreachable = 119,
    onlineBadPort = 120,
    onlineBadAddress = 121,
    onlineNeedCode = 122,
    onlinePortBusy = 123,
    onlineRefused = 124,
    onlineLost = 125,
    onlineOver = 126,
};

// The line naming a computer level, 0 beginner to 3 expert.
constexpr TextId levelTextId(int level) {
    return static_cast<TextId>(static_cast<int>(TextId::levelBeginner) + level);
}

} // namespace vx
