#pragma once

// Command ids of the menus, accelerators and toolbar. The numbers are those of the program's
// resources, so the string table and the handlers agree on them.

// Document commands
constexpr int ID_FILE_EXPORT_OFF = 32767; // greyed Export of the trimmed menu; no handler
constexpr int ID_FILE_EXPORT = 32768;
constexpr int ID_FILE_IMPORT = 32769;
constexpr int ID_EDIT_CHANGE_SIZE = 32770;
constexpr int ID_VIEW_SETTINGS = 32771;
constexpr int ID_COLOR_FIRST = 32772; // 32772 + k selects colour k, k = 0..15
constexpr int ID_COLOR_LAST = 32787;
constexpr int ID_EDIT_PALETTE = 32796;
constexpr int ID_EDIT_START_EDITING = 32797;
constexpr int ID_EDIT_FINISH_EDITING = 32798;
constexpr int ID_EDIT_CALC_NUMBERS = 32799;
constexpr int ID_EDIT_SOLVE = 32800;
constexpr int ID_EDIT_CLEAR = 32802;
constexpr int ID_EDIT_FIND_ALL = 32803;

// Framework commands
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_SAVE_OFF = 57605;    // greyed Save of the trimmed menu; no handler
constexpr int ID_FILE_SAVE_AS_OFF = 57606; // greyed Save As of the trimmed menu; no handler
constexpr int ID_FILE_MRU_FIRST = 57616;   // recent file k is 57616 + k
constexpr int ID_FILE_MRU_LAST = 57631;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP = 57670;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// In a menu layout: a separator line.
constexpr int ID_SEPARATOR = 0;
