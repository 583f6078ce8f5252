// The text of the information frame's box, each line followed by CR LF.
// The spaces at the ends of the lines are part of the text.
#pragma once

namespace lumo {

// Holds the whole help text as one constant: the adjacent literals, one per displayed line, are
// joined at compile time into a single null-terminated array. A literal with only CR LF makes a
// blank line between paragraphs, and the last line ends in CR LF too. Quotes and backslashes are
// escaped, so `LUMOplay\\LUMOplay.exe` shows a single backslash. Being inline, the array is one
// shared object however many sources include it, and its sizeof counts the terminating null.
inline constexpr char kInformationText[] =
    "Buttons with Strikethru Text \r\n"
    "have no link associated with \r\n"
    "them. If they are clicked in \r\n"
    "LUMOmenu the program will exit. \r\n"
    "You would typically have one \r\n"
    "button named EXIT or similar \r\n"
    "with no link to function as an \r\n"
    "exit button.\r\n"
    "\r\n"
    "You enter the button text and \r\n"
    "command by clicking (and not \r\n"
    "dragging) on the indiviual \r\n"
    "buttons.\r\n"
    "\r\n"
    "You can drag the buttons on \r\n"
    "the form directly, or for pixel by \r\n"
    "pixel movement use the orange \r\n"
    "area here.\r\n"
    "\r\n"
    "The \"Bitmap to be Used\" Field \r\n"
    "is for the background bitmap. \r\n"
    "You have to place all \r\n"
    "background bitmaps and INIs in \r\n"
    "the same directoy as \r\n"
    "LUMOmenu, therefore these \r\n"
    "fields cannot have path \r\n"
    "information in them.\r\n"
    "\r\n"
    "To use Autorun you must have \r\n"
    "a \"Autorun.inf\" file in the root \r\n"
    "directory of your CD. The \r\n"
    "contents of this file are in the \r\n"
    "format:\r\n"
    "\r\n"
    "[autorun]\r\n"
    "open=LUMOplay\\LUMOplay.exe\r\n"
    "icon=LUMOplay\\LUMOplay.exe\r\n"
    "\r\n"
    "See readme.txt for more \r\n"
    "information on the program\r\n"
    "\r\n"
    "Click on \"More Info\" to bring \r\n"
    "this up again.\r\n";

}  // namespace lumo
