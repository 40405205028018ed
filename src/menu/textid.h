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
    onlineButton = 59,
    onlineTitle = 60,
    onlinePort = 61,
    onlineHost = 62,
    onlineAddress = 63,
    onlineCode = 64,
    onlineJoin = 65,
    onlineClose = 66,
    onlineHosting = 67,
    onlineConnecting = 68,
    onlineWaiting = 69,
    onlineYourTurn = 70,
    onlineTheirTurn = 71,
    onlineOtherAway = 72,
    onlineRejoining = 73,
    onlineOtherLeft = 74,
    onlineUnreachable = 75,
    onlineBadPort = 76,
    onlineBadAddress = 77,
    onlineNeedCode = 78,
    onlinePortBusy = 79,
    onlineRefused = 80,
    onlineLost = 81,
    onlineOver = 82,
};

// The line naming a computer level, 0 beginner to 3 expert.
constexpr TextId levelTextId(int level) {
    return static_cast<TextId>(static_cast<int>(TextId::levelBeginner) + level);
}

} // namespace vx
