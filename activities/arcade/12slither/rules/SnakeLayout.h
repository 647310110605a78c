#pragma once

// Where the snake game's window puts everything around its board, in twips. The
// board itself is drawn in pixels on its own grid (SnakeGame.h), so widths that
// follow the board are the board's width; the rest is here.
#include <QRect>
#include <QSize>

namespace slither::layout {

// The window's margin round the board, at the sides and below it.
inline constexpr int kSide = 180;
inline constexpr int kBoardTop = 2280;

// The snake picture at the top left, and the title beside it: three copies, each
// this far up and left of the one before, make a shadowed title.
inline constexpr QRect kPicture{kSide, 90, 1620, 1080};
inline constexpr QRect kTitle{2040, 180, 4800, 780};
inline constexpr int kTitleShadowStep = 30;

// The life marks, counted back from the window's right margin, and the score below them.
inline constexpr int kLifeMarkStep = 270;
inline constexpr int kLifeMarkTop = 180;
inline constexpr QSize kLifeMarkSize{105, 450};
inline constexpr int kScoreWidth = 3600;
inline constexpr int kScoreTop = 690;
inline constexpr int kScoreHeight = 510;

// The translation and the phrase line above the board, as wide as the board.
inline constexpr int kTranslationTop = 1260;
inline constexpr int kTranslationHeight = 420;
inline constexpr int kPhraseTop = 1710;
inline constexpr int kPhraseHeight = 480;

// The pause window: its size, and its heading and line across it within a margin.
inline constexpr QSize kPauseSize{5100, 2250};
inline constexpr int kPauseMargin = 150;
inline constexpr int kPauseHeadingTop = 270;
inline constexpr int kPauseHeadingHeight = 900;
inline constexpr int kPauseLineTop = 1230;
inline constexpr int kPauseLineHeight = 750;

// The level row of the instruction window: this far above its PLAY button, the
// label and the list placed from the button's centre.
inline constexpr int kLevelRowAbove = 690;
inline constexpr QRect kLevelLabel{-2850, 0, 2100, 450};
inline constexpr QRect kLevelList{-600, 0, 3000, 450};

}  // namespace slither::layout
