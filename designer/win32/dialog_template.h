// The designer's dialogs on Win32, built in code: an in-memory dialog
// template in dialog units (the dialog font "MS Shell Dlg", 8 points), and
// a dialog's place over its owner.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace lumo {

// The system's classes by their atoms.
inline constexpr WORD kButtonAtom = 0x0080;
inline constexpr WORD kEditAtom = 0x0081;
inline constexpr WORD kStaticAtom = 0x0082;
inline constexpr WORD kListBoxAtom = 0x0083;

class DialogTemplate {
 public:
  // A modal frame with a title bar and a close box, centred.
  DialogTemplate(const wchar_t* title, short width, short height);

  // A visible child of the class `atom` or `cls`; WS_CHILD and WS_VISIBLE
  // are added.
  void Add(int id, WORD atom, const wchar_t* text, DWORD style, short x, short y, short cx,
           short cy);
  void Add(int id, const wchar_t* cls, const wchar_t* text, DWORD style, short x, short y, short cx,
           short cy);

  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void AddControl(int id, const WORD* atom, const wchar_t* cls, const wchar_t* text, DWORD style,
                  short x, short y, short cx, short cy);
  void Dword(DWORD v);
  void Short(short v);
  void Text(const wchar_t* text);

  std::vector<WORD> words_;
  std::size_t count_at_ = 0;
};

// A dialog just created over its owner (the panel): in the topmost layer
// when the owner is, above the panel and the preview, which stay on top.
void StandOverOwner(HWND dialog);

}  // namespace lumo
