/*
 * Writes a Win32 dialog template into a vector of 16-bit words, in the order the system reads it:
 * the header from the constructor, then one item per Add. Both Add overloads end in AddControl,
 * which also raises the control count in the header. A pointer from get() holds only until the
 * next Add, which may move the vector.
 */
#include "designer/win32/dialog_template.h"

#include "desktop/win32/modal.h"

namespace lumo {

DialogTemplate::DialogTemplate(const wchar_t* title, short width, short height) {
  const DWORD style = DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  Dword(style);
  Dword(0);  // extended style
  // Kept as an index, since a pointer into the vector would dangle once it grows.
  count_at_ = words_.size();
  words_.push_back(0);  // the number of controls, counted below
  Short(0);
  Short(0);
  Short(width);
  Short(height);
  words_.push_back(0);  // no menu
  words_.push_back(0);  // the dialog class
  Text(title);
  words_.push_back(8);  // points
  Text(L"MS Shell Dlg");
}

void DialogTemplate::Add(int id, WORD atom, const wchar_t* text, DWORD style, short x, short y,
                         short cx, short cy) {
  AddControl(id, &atom, nullptr, text, style, x, y, cx, cy);
}

void DialogTemplate::Add(int id, const wchar_t* cls, const wchar_t* text, DWORD style, short x,
                         short y, short cx, short cy) {
  AddControl(id, nullptr, cls, text, style, x, y, cx, cy);
}

void DialogTemplate::AddControl(int id, const WORD* atom, const wchar_t* cls, const wchar_t* text,
                                DWORD style, short x, short y, short cx, short cy) {
  // The header takes 26 words plus the title's length: a five-letter title gives 31, so one zero
  // word brings the first item to 32.
  if (words_.size() % 2) words_.push_back(0);  // each item on a DWORD
  Dword(style | WS_CHILD | WS_VISIBLE);
  Dword(0);
  Short(x);
  Short(y);
  Short(cx);
  Short(cy);
  words_.push_back(static_cast<WORD>(id));
  if (atom) {
    // 0xFFFF says that a class atom follows instead of a class name.
    words_.push_back(0xFFFF);
    words_.push_back(*atom);
  } else {
    Text(cls);
  }
  Text(text);
  words_.push_back(0);  // no creation data
  ++words_[count_at_];
}

void DialogTemplate::Dword(DWORD v) {
  words_.push_back(LOWORD(v));
  words_.push_back(HIWORD(v));
}

void DialogTemplate::Short(short v) {
  words_.push_back(static_cast<WORD>(v));
}

void DialogTemplate::Text(const wchar_t* text) {
  for (const wchar_t* c = text; *c; ++c) words_.push_back(static_cast<WORD>(*c));
  words_.push_back(0);
}

void StandOverOwner(HWND dialog) {
  if (win32::BoxMustBeTopmost(GetWindow(dialog, GW_OWNER)))
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace lumo
