/*
 * Builds one self-contained HTML page per menu of a set, with the picture as an image and each
 * button as an absolutely placed link. File names for all pages are settled first, because a
 * button that opens a chained menu links to the name of that menu's page; MakePage then renders
 * one menu at a time. Each button's link finding goes through HrefOf, which gives either a URL or
 * a reason to show the button disabled. Text and URLs from the menus are escaped by HtmlText and
 * UrlOfParts on their way into the page. Pages are returned as strings, and nothing here writes a
 * file.
 */
#include "disc/html_export.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <set>

#include "disc/html_style.h"
#include "disc/names.h"
#include "menu/layout.h"
#include "menu/menu_language.h"
#include "menu/name_fold.h"
#include "menu/utf8.h"

namespace lumo::disc {

namespace {

// The page around the menu; the buttons' own rules are html_style.h's.
constexpr char kStyle[] =
    "html, body { margin: 0; height: 100%; }\n"
    "body { display: flex; background: #3a3a3a; }\n"
    ".menu { position: relative; margin: auto; flex: none; overflow: hidden;"
    " outline: 1px solid #000; background: #c0c0c0; }\n"
    ".menu img { position: absolute; left: 0; top: 0; display: block; }\n";

std::string Px(long long value) {
  return std::to_string(value) + "px";
}

// The caption as the button shows it: "&&" is one "&", the first other "&"
// underlines its key. One inline run in one span, so that the flex box
// centring it sees a single item: its spaces stay, and letters join across
// the underlined key as in the player.
std::string CaptionHtml(const std::string& caption) {
  // "&Save && &Exit" becomes <u>S</u>ave &amp; Exit inside the span: the first mark underlines S,
  // the pair gives one ampersand, and the mark before E vanishes because a key was already
  // underlined.
  std::string out;
  bool key_done = false;
  for (std::size_t pos = 0; pos < caption.size();) {
    // A "&" at the very end has no character to mark, so it falls through to the plain path below
    // and is shown as itself.
    if (caption[pos] == '&' && pos + 1 < caption.size()) {
      if (caption[pos + 1] == '&') {
        out += "&amp;";
        pos += 2;
        continue;
      }
      // Reads a whole UTF-8 character, since underlining only the first byte would split a key
      // such as "Ü" across two tags.
      const Utf8Char c = ReadUtf8Char(caption, pos + 1);
      const std::string key = HtmlText(caption.substr(pos + 1, c.size));
      out += key_done ? key : "<u>" + key + "</u>";
      key_done = true;
      pos += 1 + c.size;
      continue;
    }
    const Utf8Char c = ReadUtf8Char(caption, pos);
    out += HtmlText(caption.substr(pos, c.size));
    pos += c.size;
  }
  return "<span>" + out + "</span>";
}

std::vector<std::string> SplitSlash(const std::string& path) {
  return NameParts(path);
}

// `to`, a path on the medium, relative to the page's folder; nullopt when
// it lies above the medium's root, where no link of a page may lead.
std::optional<std::string> UrlFromPage(const Medium& medium, const std::string& page, fs::path to,
                                       bool folder) {
  // Normalized before the test, so that ".." steps are already worked out when the path is
  // compared with the root.
  to = to.lexically_normal();
  if (!MediumTree::Inside(medium.root, to)) return std::nullopt;
  // The page's own folder is the base, not the player's folder. With the player in /m/menu and the
  // page sub/lumo2.html, the base is /m/menu/sub, and /m/docs/a.pdf is reached as
  // ../../docs/a.pdf.
  const fs::path base = (medium.folder / fs::u8path(page)).parent_path().lexically_normal();
  std::string relative = to.lexically_relative(base).generic_u8string();
  // The page's own folder has to be written "./": an empty href would mean the page itself, and an
  // empty url in Href means a disabled button.
  std::string url = relative.empty() || relative == "." ? "./" : UrlOfParts(SplitSlash(relative));
  if (folder && url.back() != '/') url += '/';
  return url;
}

// `target` (parts from the medium's root) relative to the page's folder.
std::optional<std::string> RelativeUrl(const Medium& medium, const std::string& page,
                                       const std::vector<std::string>& target, bool folder) {
  fs::path to = medium.root;
  for (const std::string& part : target) to /= fs::u8path(part);
  return UrlFromPage(medium, page, to, folder);
}

std::string FileUrl(const std::string& drive_path) {
  std::vector<std::string> parts = NameParts(drive_path);
  const std::string drive = parts.empty() ? "" : parts.front();
  if (!parts.empty()) parts.erase(parts.begin());
  return "file:///" + drive + "/" + UrlOfParts(parts);
}

// MakePage decides by url alone, so a title set beside a url would not appear on the page.
struct Href {
  std::string url;    // empty: the button is shown disabled
  std::string title;  // why, for a disabled one
};

constexpr char kOffTheMedium[] = "it leads off the medium";

// Gives a working link when there is a url; the reason is used only for nullopt, which is how
// UrlFromPage and RelativeUrl report a target above the medium's root.
Href Disabled(const std::optional<std::string>& url, std::string why) {
  if (url) return {*url, ""};
  return {"", std::move(why)};
}

// page_names must be in the order of the set's menus, because a chained menu is looked up in it by
// its index. link is the entry's text as written in the menu, while finding holds what the reader
// made of it.
Href HrefOf(const Medium& medium, const std::vector<std::string>& page_names,
            const std::string& page, const LinkFinding& finding, const std::string& link) {
  switch (finding.target.kind) {
    case LinkKind::kCloseMenu:
      return {"", "closes the menu"};
    case LinkKind::kChainedMenu: {
      // A missing menu has a negative index, so this test must stand before page_names is indexed.
      if (finding.menu_index < 0) return {"", "the menu " + link + " is missing"};
      return Disabled(
          UrlFromPage(medium, page, medium.folder / fs::u8path(page_names[finding.menu_index]),
                      false),
          kOffTheMedium);
    }
    case LinkKind::kOnMedium: {
      // What was found is linked by its actual name on the medium, so that the link also works
      // where case matters. A target that was not found keeps the parts as written and stays a
      // live link, not a disabled button.
      const std::vector<std::string> parts =
          finding.found.exists() ? NameParts(finding.found.actual) : finding.target.parts;
      return Disabled(RelativeUrl(medium, page, parts, finding.found.kind == EntryKind::kFolder),
                      kOffTheMedium);
    }
    case LinkKind::kAddress:
      if (IsSafeAddress(link)) return {link, ""};
      return {"", "this kind of address is not opened from a page"};
    case LinkKind::kDrivePath:
      return {FileUrl(link), ""};
    case LinkKind::kStartFolder: {
      // Found from where the page is, as from where the player started.
      fs::path to = (medium.folder / fs::u8path(page)).parent_path();
      for (const std::string& part : NameParts(link)) to /= fs::u8path(part);
      return Disabled(UrlFromPage(medium, page, to, false), kOffTheMedium);
    }
  }
  // Reached only by a kind that no case handles; the button is then disabled without a reason.
  return {"", ""};
}

// The client area of a menu without a picture, as the player sizes it: the
// buttons' bounding box, with button 0's offset as margin on the far side.
PixelSize SizeWithoutPicture(const PlayerMenu& menu, int last_button) {
  // An empty menu passes -1 here, which is raised to 0, so it is sized as if it had one button.
  const ButtonPlace<long long> last = ChainPlace<long long>(
      {menu.first_left, menu.first_top}, std::max(last_button, 0), menu.button_width,
      menu.button_height, menu.button_gap, menu.orientation);
  // With the last button at left 20, a width of 100 and first_left 20, the width is 20 + 100 + 20
  // = 140. A negative first_left adds no margin.
  const long long right = last.left + menu.button_width + std::max(menu.first_left, 0);
  const long long bottom = last.top + menu.button_height + std::max(menu.first_top, 0);
  // Clamped while still long long, so extreme offsets in a menu file cannot wrap when narrowed to
  // int: 200000 becomes 16384.
  return {static_cast<int>(std::clamp<long long>(right, 120, 16384)),
          static_cast<int>(std::clamp<long long>(bottom, 40, 16384))};
}

}  // namespace

// set.menus and page_names share index, and file.links must have an entry for each button shown.
// language.head and language.body go into the page as they are, so they must already be HTML;
// language.lang is escaped here.
std::string MakePage(const Medium& medium, const MenuSet& set,
                     const std::vector<std::string>& page_names, std::size_t index,
                     const PageLanguage& language) {
  const MenuFile& file = set.menus[index];
  const PlayerMenu& menu = file.menu;
  const std::string& page = page_names[index];
  const int count = static_cast<int>(menu.entries.size());
  const bool has_picture = file.picture.readable && file.picture.check.ok;
  const PixelSize size = has_picture
                             ? PixelSize{file.picture.check.width, file.picture.check.height}
                             : SizeWithoutPicture(menu, count - 1);
  // The plain menus claim no language unless the author names it.
  const std::string lang =
      language.lang.empty() ? "" : " lang=\"" + HtmlText(language.lang) + "\"";
  // kPageGenerator has to stay in the head: ForeignFile looks for it, and without it the next lumo
  // html would refuse to replace these pages.
  std::string html =
      "<!DOCTYPE html>\n<html" + lang + ">\n<head>\n<meta charset=\"utf-8\">\n" +
      std::string(kPageGenerator) + "\n<meta name=\"viewport\" content=\"width=device-width\">\n" +
      "<title>" + HtmlText(file.name) + "</title>\n<style>\n" + kStyle +
      ButtonCss(menu.button_style) + "</style>\n" + language.head + "</head>\n" + "<body>\n" +
      language.body + "<main class=\"menu\" style=\"width:" + Px(size.width) +
      ";height:" + Px(size.height) + "\">\n";
  const std::optional<std::string> picture_url =
      has_picture ? RelativeUrl(medium, page, NameParts(file.picture.found.actual), false)
                  : std::nullopt;
  // A picture that lies above the medium's root gets no img element, but the menu keeps the
  // picture's size, so the buttons stay in place.
  if (picture_url)
    html += "<img src=\"" + HtmlText(*picture_url) + "\" width=\"" + std::to_string(size.width) +
            "\" height=\"" + std::to_string(size.height) + "\" alt=\"\">\n";
  // As in the player: a list that ends right after a link never shows its
  // last button, unless it is the only one.
  const int shown = menu.list_end == ListEnd::kEndOfFile && count > 1 ? count - 1 : count;
  // Five entries in a list that ends at the end of the file show four buttons, a single entry
  // shows one. The size of a menu without a picture, computed above, still counts the last entry.
  for (int i = 0; i < shown; ++i) {
    const PlayerMenuEntry& entry = menu.entries[i];
    const ButtonPlace<long long> place =
        ChainPlace<long long>({menu.first_left, menu.first_top}, i, menu.button_width,
                              menu.button_height, menu.button_gap, menu.orientation);
    const Href href = HrefOf(medium, page_names, page, file.links[i], entry.link);
    html += "<a";
    // A disabled button gets no href, which in HTML leaves it a placeholder instead of a link; its
    // title tells the reason.
    if (href.url.empty()) {
      html += " class=\"off\" aria-disabled=\"true\" title=\"" + HtmlText(href.title) + "\"";
    } else {
      html += " href=\"" + HtmlText(href.url) + "\"";
    }
    if (std::optional<char32_t> key = AccessKeyOf(entry.caption)) {
      std::string text;
      AppendUtf8(&text, *key);
      html += " accesskey=\"" + HtmlText(LowerAscii(text)) + "\"";
    }
    // The player starts with the focus on button 0.
    if (i == 0) html += " autofocus";
    html += " style=\"left:" + Px(place.left) + ";top:" + Px(place.top) +
            ";width:" + Px(menu.button_width) + ";height:" + Px(menu.button_height) + "\">" +
            CaptionHtml(entry.caption) + "</a>\n";
  }
  html += "</main>\n</body>\n</html>\n";
  return html;
}

std::vector<Page> MakePages(const Medium& medium, const MenuSet& set) {
  // All names are needed before the first page is made, since a menu can link to one that comes
  // later in the set.
  const std::vector<std::string> names = PageNames(medium, set);
  std::vector<Page> pages;
  for (std::size_t i = 0; i < set.menus.size(); ++i)
    pages.push_back({names[i], MakePage(medium, set, names, i, {})});
  return pages;
}

std::vector<std::string> PageNames(const Medium& medium, const MenuSet& set) {
  // A new set for each call makes names unique only within this one menu set. Page sets that share
  // a folder need the overload below, with one set passed to all calls.
  std::set<std::string> taken;  // folded: a disc read on Windows has no case
  return PageNames(medium, set, "", &taken);
}

std::vector<std::string> PageNames(const Medium& medium, const MenuSet& set,
                                   const std::string& suffix, std::set<std::string>* taken) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < set.menus.size(); ++i) {
    const fs::path& path = set.menus[i].path;
    std::string name;
    if (i == 0) {
      // Menu 0 gets index.html whatever its file is called, while any folder in its name is kept.
      name = PageName(set.menus[i].name, true);
    } else if (MediumTree::Inside(medium.folder, path)) {
      // A menu in a subfolder of DIR keeps that subfolder, so its page lies beside it; one outside
      // DIR keeps only its file name, which brings its page into DIR.
      name = RelativeName(path, medium.folder);
    } else {
      name = path.filename().u8string();
    }
    // A language's page of a menu is named by its plain menu.
    if (i > 0) name = PageName(suffix.empty() ? name : SplitMenuFileName(name).plain, false);
    // Relies on PageName ending each name in ".html", five characters: "lumo2.html" with the
    // suffix "-de" becomes "lumo2-de.html".
    name.insert(name.size() - 5, suffix);
    const std::string stem = name.substr(0, name.size() - 5);  // without ".html"
    // insert both tests and reserves the name. If lumo2.html is taken, lumo2-2.html is tried, then
    // lumo2-3.html; each try starts from the stem, so the numbers do not pile up.
    for (int n = 2; !taken->insert(FoldName(name)).second; ++n)
      name = stem + "-" + std::to_string(n) + ".html";
    names.push_back(std::move(name));
  }
  return names;
}

std::string PageName(const std::string& menu_name, bool start_menu) {
  const std::size_t slash = menu_name.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : menu_name.substr(0, slash + 1);
  if (start_menu) return folder + "index.html";
  std::string name = menu_name.substr(folder.size());
  const std::size_t dot = name.rfind('.');
  // A dot in first place is no extension: ".ini" gives ".ini.html", while "sub/a.b.ini" gives
  // "sub/a.b.html".
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return folder + name + ".html";
}

std::string HtmlText(std::string_view text) {
  std::string out;
  // Invalid bytes are replaced before escaping, so the page stays valid UTF-8. Both kinds of
  // quotes are escaped below, which lets the same function serve element text and attribute
  // values.
  for (char c : ReplaceInvalidUtf8(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string UrlOfParts(const std::vector<std::string>& parts) {
  std::string url;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) url += '/';
    for (char c : parts[i]) {
      // isalnum is undefined for negative values, hence the unsigned byte, and it follows the C
      // locale, hence the limit to ASCII. Other bytes are escaped one by one, so "ü" in UTF-8
      // becomes %C3%BC. A slash inside a part becomes %2F; only the separators between parts stay
      // slashes.
      const auto b = static_cast<unsigned char>(c);
      if (std::isalnum(b) && b < 0x80) {
        url += c;
      } else if (c == '-' || c == '.' || c == '_' || c == '~') {
        url += c;
      } else {
        // Room for the percent sign, two hex digits and the closing null.
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", b);
        url += escaped;
      }
    }
  }
  return url;
}

bool IsSafeAddress(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string scheme = LowerAscii(address.substr(0, colon));
  static const char* const kSafe[] = {"http", "https", "ftp", "mailto", "news", "tel", "file"};
  for (const char* safe : kSafe)
    if (scheme == safe) return true;
  return false;
}

}  // namespace lumo::disc
