// Pictures and labels as components: native size, aspect fitting, fill amount, materials in
// documents, label text and the height that follows it; the interface components in documents.
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Material.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInputField.h"

using namespace Engine;

namespace {

// Exercises pictures, materials and labels in a small world or on their own, without drawing
// anything: sizes, layouts and logged errors are read back from the components. Sprites are blank
// because only their width and height matter here. Label tests share a fixture, but the text
// language and the list of misfit reports are global, so the test that uses them compares against
// a starting count and puts the language back. The last test reads authored documents into
// components that a registry makes by name.
std::shared_ptr<Sprite> BlankSprite(int w, int h) {
  const std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 255);
  return Sprite::FromPixels("blank", w, h, rgba.data());
}

struct WithMaterial {
  // Grayscale by default, so reading none has to change the value and a failed read can be seen to
  // leave it alone.
  Material material = Material::Grayscale();
  // One list of fields serves both ReadRecord and WriteRecord.
  template <class F>
  static void Describe(F& f) {
    f.Field("material", &WithMaterial::material);
  }
};

}  // namespace

TEST(Picture, SetNativeSizeTakesTheSpriteSize) {
  World world;
  SceneObject* parent = world.CreateObject("parent");
  parent->GetRect()->m_sizeDelta = {300, 200};
  SceneObject* o = world.CreateObject("p", parent);
  o->GetRect()->StretchToParent();
  o->GetRect()->m_anchorMax = {1, 0.5f};  // stretched across: size follows the parent
  Picture* p = o->AddComponent<Picture>();
  EXPECT_EQ(p->GetSpriteName(), "");
  p->SetNativeSize();  // no sprite: nothing changes
  // The anchors span all of 300 across and half of 200 up, which gives 300 x 100.
  EXPECT_EQ(o->GetRect()->GetSize(), (Vec2{300, 100}));
  p->SetSprite(BlankSprite(24, 12));
  p->SetNativeSize();
  EXPECT_EQ(o->GetRect()->GetSize(), (Vec2{24, 12}));
  EXPECT_EQ(p->GetSpriteName(), "blank");
}

TEST(Picture, PreserveAspectFitsInsideByThePivot) {
  Picture p;
  p.SetSprite(BlankSprite(20, 10));  // twice as wide as tall
  struct Case {
    Vec2 size, pivot;
    Rect expected;
  };
  // Expected rectangles are x, y, width and height measured from the pivot. A 2:1 sprite in 100 x
  // 100 is limited by the width: 100 x 50, starting at -0.5 * 100 = -50 and -0.5 * 50 = -25. In
  // 100 x 20 the height limits it: 40 x 20, starting at x = -20, or at 0 with the pivot on the
  // left.
  const Case cases[] = {
      {{100, 100}, {0.5f, 0.5f}, {-50, -25, 100, 50}},  // bars above and below
      {{100, 100}, {0.5f, 0.0f}, {-50, 0, 100, 50}},    // pivot at the bottom: sits on it
      {{100, 100}, {0.5f, 1.0f}, {-50, -50, 100, 50}},  // pivot at the top: hangs from it
      {{100, 20}, {0.5f, 0.5f}, {-20, -10, 40, 20}},    // bars left and right
      {{100, 20}, {0.0f, 0.5f}, {0, -10, 40, 20}},
  };
  p.m_preserveAspect = true;
  for (const Case& c : cases) EXPECT_EQ(p.DrawRectFor(c.size, c.pivot), c.expected);
  p.m_preserveAspect = false;
  EXPECT_EQ(p.DrawRectFor({100, 100}, {0.5f, 0.5f}), (Rect{-50, -50, 100, 100}));
}

TEST(Picture, FillAmountIsClampedAndNotANumberIsRefused) {
  Picture p;
  p.SetFillAmount(0.3f);
  EXPECT_FLOAT_EQ(p.GetFillAmount(), 0.3f);
  p.SetFillAmount(4.0f);
  EXPECT_FLOAT_EQ(p.GetFillAmount(), 1.0f);
  p.SetFillAmount(-1.0f);
  EXPECT_FLOAT_EQ(p.GetFillAmount(), 0.0f);
  LogCapture log;
  // NaN compares false with both limits, so clamping alone would let it through; it is refused
  // with an error and the stored 0 stays.
  p.SetFillAmount(NAN);
  EXPECT_FLOAT_EQ(p.GetFillAmount(), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "fill amount"));
}

TEST(Material, ReadsAndWritesByName) {
  struct Case {
    Json json;
    bool ok;
    bool grayscale;
  };
  // An empty string and null mean no material. An unknown name and a number are problems, and the
  // record keeps the grayscale it started with.
  const Case cases[] = {
      {"grayscale", true, true}, {"none", true, false}, {"", true, false},
      {nullptr, true, false},    {"sepia", false, true}, {3, false, true},
  };
  for (const Case& c : cases) {
    WithMaterial record;
    ReadContext ctx;
    const bool ok = ReadRecord(Json{{"material", c.json}}, record, ctx);
    EXPECT_EQ(ok, c.ok) << c.json.dump();
    EXPECT_EQ(ctx.Problems().empty(), c.ok) << c.json.dump();
    EXPECT_EQ(record.material.IsGrayscale(), c.grayscale) << c.json.dump();
  }
  EXPECT_EQ(WriteRecord(WithMaterial{}).dump(), R"({"material":"grayscale"})");
  EXPECT_EQ(WriteRecord(WithMaterial{Material::None()}).dump(), R"({"material":"none"})");
}

struct LabelTest : ::testing::Test {
  World world;
  SceneObject* object = world.CreateObject("label");
  Label* label = object->AddComponent<Label>();
  void SetUp() override {
    // A height of 10 is too low for one line at font size 20, so a height that follows the text
    // has to grow.
    object->GetRect()->m_sizeDelta = {200, 10};
    label->SetFontSize(20);
  }
};

TEST_F(LabelTest, SetAndAppendText) {
  label->SetText("Hello");
  label->AppendText(", world");
  EXPECT_EQ(label->GetText(), "Hello, world");
  const TextBlock& block = label->GetLayout({1000, 100});
  ASSERT_EQ(block.lines.size(), 1u);
  EXPECT_EQ(block.lines[0].text, "Hello, world");
  // The cached layout follows the text.
  label->SetText("Bye");
  EXPECT_EQ(label->GetLayout({1000, 100}).lines[0].text, "Bye");
  label->SetFontSize(40);
  EXPECT_EQ(label->GetLayout({1000, 100}).fontSize, 40);
}

TEST_F(LabelTest, HeightFollowsTheTextWhenAsked) {
  label->SetText("one");
  EXPECT_FLOAT_EQ(object->GetRect()->GetSize().y, 10);  // not following yet
  label->m_heightFollowsText = true;
  // The flag is a plain field, so the same text is set again to make the height follow; SetText
  // must not return early because the text is unchanged.
  label->SetText("one");
  const float oneLine = object->GetRect()->GetSize().y;
  EXPECT_GT(oneLine, 10);
  EXPECT_FLOAT_EQ(oneLine, label->GetPreferredHeight());

  label->SetText("one\ntwo\nthree");
  const float threeLines = object->GetRect()->GetSize().y;
  EXPECT_GT(threeLines, 2.5f * oneLine);

  // Narrowing the rectangle wraps the text; the height catches up in the next frame.
  label->SetText("many words that will need to wrap");
  const float wide = object->GetRect()->GetSize().y;
  object->GetRect()->SetWidth(60);
  world.Update(0.016f);
  EXPECT_GT(object->GetRect()->GetSize().y, wide * 2);
}

TEST_F(LabelTest, PreferredHeightWrapsAtTheWidthAndKeepsTheLargestFittingSize) {
  label->SetText("aaa bbb ccc");
  label->m_bestFit = true;
  label->m_minFontSize = 5;
  const float wide = label->GetPreferredHeight();
  // Wide enough for one word with a little to spare, too narrow for two, so the text takes three
  // lines at size 20. The small minimum would leave best fit room to shrink if it took the
  // rectangle's height of 10 into account.
  object->GetRect()->SetWidth(label->GetFont().MeasureWidth("aaa", 20) + 1.0f);
  // Best fit does not shrink the text to a height it is measuring: three lines at full size.
  EXPECT_GT(label->GetPreferredHeight(), 2.5f * wide);
}

TEST_F(LabelTest, FontFieldFallsBackToTheDefault) {
  // Addresses are compared: it must be the shared default font itself, before a font is set and
  // again after a file that cannot be found.
  EXPECT_EQ(&label->GetFont(), Font::Default().get());
  LogCapture log;
  label->SetFont(Font::FromFile("/no/such/font.ttf"));
  EXPECT_EQ(&label->GetFont(), Font::Default().get());
  label->SetText("still laid out");
  EXPECT_EQ(label->GetLayout({1000, 100}).lines.size(), 1u);
}

TEST_F(LabelTest, TextThatDoesNotFitIsReportedOncePerLabelLanguageAndText) {
  const std::string language = GetTextLanguage();
  SetTextLanguage("ru", "ru");
  LogCapture log;
  // The list is shared between labels and may already hold reports from other tests, so the counts
  // are taken from here.
  const size_t before = Label::MisfitReports().size();
  label->m_wrap = true;
  label->m_minFontSize = 20;  // no room to shrink: the word is cut
  label->SetText("Мастерскаямастерская");
  for (int frame = 0; frame < 3; ++frame) {
    label->GetLayout({60, 100});
    label->GetLayout({61, 100});  // a new box, the same fault
  }
  ASSERT_EQ(Label::MisfitReports().size(), before + 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  const std::string& line = Label::MisfitReports().back();
  for (const char* part : {"label label (", "language ru", "breaks inside a word", "\"Мастерскаямастерская\""})
    EXPECT_NE(line.find(part), std::string::npos) << line;

  // Another language is another report; text that fits, and the unbounded measuring box, none.
  SetTextLanguage("de", "de");
  label->GetLayout({62, 100});
  label->SetText("ok");
  label->GetLayout({60, 100});
  label->SetText("too many lines\nfor a box\nthis low");
  label->GetPreferredHeight();
  // The second report is the German one for the long word. The short text fits, and
  // GetPreferredHeight measures without a height limit, so the three lines add nothing there; the
  // box 10 high below then gives the third.
  EXPECT_EQ(Label::MisfitReports().size(), before + 2);
  label->GetLayout({1000, 10});
  EXPECT_EQ(Label::MisfitReports().size(), before + 3);
  EXPECT_NE(Label::MisfitReports().back().find("does not fit"), std::string::npos);
  SetTextLanguage(language, language);
}

TEST(UiDocuments, ComponentsReadTheirAuthoredFieldsByName) {
  ComponentRegistry registry;
  ASSERT_TRUE(registry.Register<Picture>("Picture"));
  ASSERT_TRUE(registry.Register<Label>("Label"));
  ASSERT_TRUE(registry.Register<Slider>("Slider"));
  ASSERT_TRUE(registry.Register<TextInputField>("TextInputField"));
  const TypeInfo* labelType = registry.Find("Label");
  ASSERT_NE(labelType, nullptr);
  auto label = registry.Create("Label");
  ReadContext ctx;
  // The alignments are authored as numbers: 1 reads as Center across and 2 as Bottom down.
  const Json authored = {{"text", "Hi"},        {"fontSize", 27},   {"horizontalAlign", 1}, {"verticalAlign", 2},
                         {"wrap", false},       {"bestFit", true},  {"minFontSize", 12},    {"lineSpacing", 1.5},
                         {"material", "grayscale"}, {"heightFollowsText", true}, {"color", "#3498db"}};
  EXPECT_TRUE(labelType->ReadFields(*label, authored, ctx, true));
  EXPECT_TRUE(ctx.Problems().empty());
  const auto& l = static_cast<const Label&>(*label);
  EXPECT_EQ(l.GetText(), "Hi");
  EXPECT_EQ(l.GetFontSize(), 27);
  EXPECT_EQ(l.m_horizontalAlign, HorizontalAlign::Center);
  EXPECT_EQ(l.m_verticalAlign, VerticalAlign::Bottom);
  EXPECT_FALSE(l.m_wrap);
  EXPECT_TRUE(l.m_bestFit);
  EXPECT_EQ(l.m_minFontSize, 12);
  EXPECT_FLOAT_EQ(l.m_lineSpacing, 1.5f);
  EXPECT_TRUE(l.GetMaterial().IsGrayscale());
  EXPECT_TRUE(l.m_heightFollowsText);
  // The last two hex digits of the colour are blue: 0xdb is 219, and 219 / 255 is about 0.859.
  EXPECT_NEAR(l.GetColor().b, 0xdb / 255.0f, 1e-4f);

  auto picture = registry.Create("Picture");
  EXPECT_TRUE(registry.Find("Picture")->ReadFields(
      *picture, {{"fillAmount", 0.5}, {"fillMethod", 2}, {"fillOrigin", 3}, {"preserveAspect", true}}, ctx, true));
  const auto& p = static_cast<const Picture&>(*picture);
  EXPECT_FLOAT_EQ(p.GetFillAmount(), 0.5f);
  EXPECT_EQ(p.m_fillMethod, FillMethod::Radial360);
  EXPECT_EQ(p.m_fillOrigin, 3);
  EXPECT_TRUE(p.m_preserveAspect);
}
