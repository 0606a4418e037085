// Where the HOW TO PLAY page puts its texts. Tools know the page by its
// heading.
#pragma once

inline constexpr char kHowToPlayHeading[] = "HOW TO PLAY";
inline constexpr int kHowToPlayHeadingX = 254, kHowToPlayHeadingY = 16;

// A table of every action with its keys and the pad's buttons, one row each;
// a column's text is cut at its width in characters.
inline constexpr int kActionColumnX = 8, kActionColumnChars = 13;
inline constexpr int kKeyColumnX = 176, kKeyColumnChars = 21;
inline constexpr int kPadColumnX = 440, kPadColumnChars = 16;
inline constexpr int kColumnHeadsY = 44, kActionRowsY = 64, kActionRowStep = 14;

// The keys of a replay being watched under their heading: each key and what
// it does, one row each.
inline constexpr char kWatchHeading[] = "WATCHING A REPLAY";
inline constexpr int kWatchHeadingY = 224, kWatchRowsY = 240, kWatchRowStep = 14;
inline constexpr int kWatchKeyX = 8, kWatchKeyChars = 15;
inline constexpr int kWatchWhatX = 200, kWatchWhatChars = 36;

// What the gauge, the bomb, fast forward and LANK do, under the tables; and
// how to leave the page, at its foot.
inline constexpr int kNotesX = 8, kNotesY = 330, kNoteStep = 14, kNoteChars = 52;
inline constexpr int kLeaveLineY = 444;
