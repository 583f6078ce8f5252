// The buttons' CSS of a page: each state of a styled menu as the players
// draw it, the system's colours in forced colours, the plain buttons of a
// menu without a style; the caption one run; no language claimed.
#include "disc/html_style.h"

#include "disc/html_export.h"
#include "menu/button_look.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The declarations of the first rule whose selector is exactly `selector`,
// after `from` (the forced-colours block starts with its @media).
std::string RuleOf(const std::string& css, const std::string& selector,
                   const std::string& from = "") {
  std::size_t start = from.empty() ? 0 : css.find(from);
  if (start == std::string::npos) return "<no " + from + ">";
  for (;;) {
    start = css.find(selector + " {", start);
    if (start == std::string::npos) return "<no rule " + selector + ">";
    if (start == 0 || css[start - 1] == '\n') break;
    ++start;
  }
  const std::size_t open = css.find('{', start) + 1;
  return css.substr(open, css.find('}', open) - open);
}

ButtonStyle Style(const std::string& line) {
  return *ReadButtonStyle(line);
}

TEST(HtmlStyle, EachStateIsThePlayersLook) {
  const ButtonStyle style = Style(
      "lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66; border=#FFFFFF; "
      "radius=6; font=Segoe UI; size=10; bold=1");
  const std::string css = ButtonCss(style);
  EXPECT_EQ(RuleOf(css, ".menu a").substr(RuleOf(css, ".menu a").find(" background")),
            " background: #1E2A44; color: #FFFFFF; border-color: #FFFFFF; border-width: 1px; "
            "border-radius: 6px; font: bold 13px \"Segoe UI\", sans-serif; ")
      << css;
  EXPECT_EQ(RuleOf(css, ".menu a[href]:hover"),
            " background: #2E4A7A; color: #FFFFFF; border-color: #FFFFFF; border-width: 1px; ");
  EXPECT_EQ(RuleOf(css, ".menu a[href]:active"),
            " background: #FFCC66; color: #FFFFFF; border-color: #FFFFFF; border-width: 1px; ");
  EXPECT_EQ(RuleOf(css, ".menu a[href]:active span"), " transform: translate(1px, 1px); ");
  // The ring: 2 px, its outer edge 3 px inside, in the caption's colour.
  EXPECT_EQ(RuleOf(css, ".menu a:focus-visible"),
            " outline: 2px solid #FFFFFF; outline-offset: -5px; ");
}

// What the style leaves out comes from LookFor, as in the players: the
// derived hover and pressed, a transparent button's wide border, the ring
// that would vanish on its fill.
TEST(HtmlStyle, LeftOutKeysAreTheLookForDefaults) {
  const char* lines[] = {
      "lumo-style: face=#F0F0F0",
      "lumo-style: face=#101010; text=#FFFFFF",
      "lumo-style: transparent=1; border=#FFCC00; radius=20",
      "lumo-style: face=#202020; text=#222222",
      "lumo-style:",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    const ButtonStyle style = Style(line);
    const std::string css = ButtonCss(style);
    const SystemLook system;
    for (const auto& [selector, state] :
         {std::pair{".menu a[href]:hover", ButtonState::kHover},
          std::pair{".menu a[href]:active", ButtonState::kPressed}}) {
      const ButtonLook look = LookFor(style, system, state, false, 96);
      char fill[8], border[8];
      std::snprintf(fill, sizeof fill, "#%06X", look.fill);
      std::snprintf(border, sizeof border, "#%06X", look.border);
      const std::string rule = RuleOf(css, selector);
      EXPECT_TRUE(Has(rule, look.filled ? std::string("background: ") + fill
                                        : std::string("background: transparent")))
          << selector << rule;
      EXPECT_TRUE(Has(rule, std::string("border-color: ") + border)) << selector << rule;
      EXPECT_TRUE(Has(rule, "border-width: " + std::to_string(look.border_px) + "px"))
          << selector << rule;
    }
    const ButtonLook focus = LookFor(style, system, ButtonState::kNormal, true, 96);
    char ring[8];
    std::snprintf(ring, sizeof ring, "#%06X", focus.focus_ring);
    EXPECT_TRUE(Has(RuleOf(css, ".menu a:focus-visible"), ring)) << css;
  }
  // Transparent: no fill in any state, the hover shown by a border twice as wide.
  const std::string transparent = ButtonCss(Style("lumo-style: transparent=1; border=#FFCC00"));
  EXPECT_TRUE(Has(RuleOf(transparent, ".menu a"), "background: transparent"));
  EXPECT_TRUE(Has(RuleOf(transparent, ".menu a[href]:hover"), "border-width: 2px"));
  EXPECT_TRUE(Has(RuleOf(transparent, ".menu a[href]:hover"), "background: transparent"));
}

// Forced colours: every colour a system colour of the role LookFor's high
// contrast gives it; radius and font stay the style's.
TEST(HtmlStyle, ForcedColoursAreTheSystemsAsInThePlayers) {
  const std::string css = ButtonCss(Style("lumo-style: face=#1E2A44; transparent=1; radius=6"));
  const std::string media = "@media (forced-colors: active)";
  ASSERT_TRUE(Has(css, media));
  EXPECT_EQ(RuleOf(css, ".menu a", media),
            " background: ButtonFace; color: ButtonText; border-color: ButtonBorder; "
            "border-width: 1px; forced-color-adjust: none; ");
  EXPECT_EQ(RuleOf(css, ".menu a[href]:hover", media),
            " background: ButtonFace; color: ButtonText; border-color: Highlight; "
            "border-width: 2px; ");
  EXPECT_EQ(RuleOf(css, ".menu a[href]:active", media),
            " background: Highlight; color: HighlightText; border-color: Highlight; "
            "border-width: 2px; ");
  EXPECT_EQ(RuleOf(css, ".menu a:focus-visible", media),
            " outline: 2px solid ButtonText; outline-offset: -5px; ");
}

TEST(HtmlStyle, WithoutAStyleThePlainButtons) {
  const std::string css = ButtonCss(std::nullopt);
  EXPECT_TRUE(Has(RuleOf(css, ".menu a"), "background: #d4d0c8"));
  EXPECT_FALSE(Has(css, "forced-colors"));
}

TEST(HtmlStyle, AFontNameNeverEndsTheRule) {
  EXPECT_EQ(CssFontFamily("Segoe UI"), "\"Segoe UI\"");
  EXPECT_EQ(CssFontFamily("a\"b\\c</style>"), "\"a\\\"b\\\\c\\3C /style>\"");
  EXPECT_EQ(CssFontFamily("x\ny"), "\"x\\A y\"");
}

class HtmlPage : public ::testing::Test {
 protected:
  std::string Page(const MenuDefinition& menu) {
    fixture_.WriteMenu("lumoplay.ini", menu);
    std::string why;
    const std::optional<Medium> medium = OpenMedium(fixture_.folder(), fixture_.root(), &why);
    EXPECT_TRUE(medium) << why;
    MediumTree tree(medium->root);
    Windows1252CodePage code_page;
    const MenuSet set = ReadMenuSet(*medium, tree, code_page);
    return MakePages(*medium, set).at(0).html;
  }
  MediumFixture fixture_;
};

// A caption is one run in one item of the flex box: its blanks beside the
// access key stay, and its letters join across the key (Arabic).
TEST_F(HtmlPage, TheCaptionIsOneRunWithItsBlanks) {
  MenuDefinition menu = BaseMenu();
  menu.buttons = {{"Read &me now", "%a.txt"},
                  {"\xD9\x82\xD8\xB1&\xD8\xA7\xD8\xA1\xD8\xA9", "%b.txt"},  // قر&اءة
                  {"  two  blanks ", "%c.txt"}};
  const std::string html = Page(menu);
  EXPECT_TRUE(Has(html, "><span>Read <u>m</u>e now</span></a>")) << html;
  EXPECT_TRUE(Has(html, "><span>\xD9\x82\xD8\xB1<u>\xD8\xA7</u>\xD8\xA1\xD8\xA9</span></a>"));
  EXPECT_TRUE(Has(html, "><span>  two  blanks </span></a>"));
  // Blanks kept as written, as the players draw them.
  EXPECT_TRUE(Has(html, "white-space: pre"));
}

TEST_F(HtmlPage, ThePageClaimsNoLanguageAndCarriesTheStyle) {
  MenuDefinition menu = BaseMenu();
  menu.reserved1 = "lumo-style: face=#1E2A44; text=#FFFFFF; radius=6";
  const std::string html = Page(menu);
  EXPECT_FALSE(Has(html, "lang=")) << html;
  EXPECT_TRUE(Has(html, "background: #1E2A44")) << html;
  EXPECT_TRUE(Has(html, "border-radius: 6px"));
  EXPECT_TRUE(Has(html, ButtonCss(ReadButtonStyle(menu.reserved1))));
  // An ordinary reserved line keeps the plain buttons.
  menu.reserved1 = "r1";
  EXPECT_TRUE(Has(Page(menu), ButtonCss(std::nullopt)));
}

}  // namespace
}  // namespace lumo::disc::testing
