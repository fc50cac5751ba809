// The text field: focus by tapping, typing multi-byte UTF-8 up to a limit of characters, deleting
// whole characters, ending an edit, listeners and the placeholder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInputField.h"
#include "engine/ui/UiLayout.h"

using namespace Engine;

namespace {

struct Field : ::testing::Test {
  World world;
  EventSystem events{world};
  SceneObject* object = nullptr;
  TextInputField* field = nullptr;
  Label* text = nullptr;
  Label* placeholder = nullptr;
  std::vector<std::string> changes, ends;

  void SetUp() override {
    world.GetServices().events = &events;
    object = world.CreateObject("field");
    text = world.CreateObject("text", object)->AddComponent<Label>();
    placeholder = world.CreateObject("placeholder", object)->AddComponent<Label>();
    placeholder->SetText("Your name");
    field = object->AddComponent<TextInputField>();
    field->m_textLabel = text;
    field->m_placeholderLabel = placeholder;
    field->AddChangeListener([this](const std::string& t) { changes.push_back(t); });
    field->AddEndEditListener([this](const std::string& t) { ends.push_back(t); });
  }
  void Tap() { field->OnPointerClick(PointerEventData{}); }
};

}  // namespace

TEST_F(Field, TapTakesTheFocusAndTypingAppends) {
  EXPECT_FALSE(field->IsEditing());
  field->OnTextInput("ignored");  // not editing yet
  EXPECT_EQ(field->GetText(), "");

  Tap();
  EXPECT_TRUE(field->IsEditing());
  EXPECT_EQ(events.GetKeyboardFocus(), field);
  events.FeedText("Zoë");
  events.FeedText(" 日本");
  EXPECT_EQ(field->GetText(), "Zoë 日本");
  EXPECT_EQ(text->GetText(), "Zoë 日本");
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoë 日本"}));
}

TEST_F(Field, BackspaceRemovesOneWholeCharacter) {
  Tap();
  // A decomposed é, a flag (two code points) and a joined emoji (three) are one character each.
  events.FeedText("ae\u0301日🇫🇷👩\u200D👧😀");
  const std::vector<std::string> expected = {"ae\u0301日🇫🇷👩\u200D👧", "ae\u0301日🇫🇷", "ae\u0301日", "ae\u0301", "a", "", ""};
  for (const std::string& e : expected) {
    events.FeedKey(Key::Backspace);
    EXPECT_EQ(field->GetText(), e);
  }
  // Nothing to delete: no change is reported.
  EXPECT_EQ(changes.size(), 7u);
}

TEST_F(Field, CharacterLimitCountsWhatAReaderSeesAsOneCharacter) {
  field->m_characterLimit = 4;
  Tap();
  events.FeedText("日本");
  events.FeedText("語の文章");  // only two more fit
  EXPECT_EQ(field->GetText(), "日本語の");
  events.FeedText("x");
  EXPECT_EQ(field->GetText(), "日本語の");
  EXPECT_EQ(changes.size(), 2u);
  events.FeedKey(Key::Backspace);
  events.FeedText("😀😀");
  EXPECT_EQ(field->GetText(), "日本語😀");

  field->SetText("abcdefgh");
  EXPECT_EQ(field->GetText(), "abcd");

  // Clusters of several code points count once, and a mark typed on its own joins the last letter
  // even at the limit.
  field->SetText("");
  events.FeedText("👩\u200D👧🇫🇷e\u0301");
  events.FeedText("e");
  EXPECT_EQ(field->GetText(), "👩\u200D👧🇫🇷e\u0301e");
  events.FeedText("\u0301z");
  EXPECT_EQ(field->GetText(), "👩\u200D👧🇫🇷e\u0301e\u0301");
}

TEST_F(Field, TypedTextIsCleanedOfBadBytesAndControlCharacters) {
  struct Case {
    std::string typed, kept;
  };
  const Case cases[] = {
      {"ab\ncd\t", "abcd"},
      {std::string("a\x80z"), "az"},                 // a stray continuation byte
      {std::string("a\xC3"), "a"},                   // a sequence cut short
      {std::string("\xC0\xAF" "b"), "b"},            // an overlong slash
      {std::string("\xED\xA0\x80" "c"), "c"},        // a surrogate
      {std::string("\xF4\x90\x80\x80" "d"), "d"},    // past U+10FFFF
      {std::string("e\x7F\xC2\x85" "f"), "ef"},      // DEL and a C1 control
      {"Ж\xCC\x81", "Ж\xCC\x81"},                    // a combining accent stays
  };
  for (const Case& c : cases) EXPECT_EQ(SanitizeTypedText(c.typed, -1), c.kept) << c.kept;
  EXPECT_EQ(SanitizeTypedText("abc", 0), "");
  EXPECT_EQ(WithoutLastCharacter("x😀"), "x");
  EXPECT_EQ(WithoutLastCharacter(""), "");

  Tap();
  events.FeedText(std::string("ok\r\n\xFF"));
  EXPECT_EQ(field->GetText(), "ok");
}

TEST_F(Field, EnterEndsEditingOnceAndReleasesTheFocus) {
  Tap();
  events.FeedText("Ann");
  events.FeedKey(Key::Enter);
  EXPECT_FALSE(field->IsEditing());
  EXPECT_EQ(events.GetKeyboardFocus(), nullptr);
  EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
  events.FeedText("more");  // no focus: nothing arrives
  EXPECT_EQ(field->GetText(), "Ann");

  // Losing the focus to something else ends editing too.
  Tap();
  struct Other : ITextReceiver {
    void OnTextInput(const std::string&) override {}
    void OnKey(Key) override {}
  } other;
  events.SetKeyboardFocus(&other);
  EXPECT_FALSE(field->IsEditing());
  EXPECT_EQ(ends, (std::vector<std::string>{"Ann", "Ann"}));
  events.SetKeyboardFocus(nullptr);
}

TEST_F(Field, PlaceholderShowsOnlyWhileEmpty) {
  EXPECT_TRUE(placeholder->IsEnabled());
  EXPECT_EQ(placeholder->GetText(), "Your name");  // its own text when the field sets none
  field->SetText("Bo");
  EXPECT_FALSE(placeholder->IsEnabled());
  EXPECT_EQ(text->GetText(), "Bo");
  field->SetTextWithoutNotify("");
  EXPECT_TRUE(placeholder->IsEnabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"Bo"}));

  field->m_placeholder = "Type here";
  world.Update(0.016f);
  EXPECT_EQ(placeholder->GetText(), "Type here");
}

TEST_F(Field, NotInteractableFieldsTakeNoFocus) {
  CanvasGroup* group = object->AddComponent<CanvasGroup>();
  group->m_interactable = false;
  Tap();
  EXPECT_FALSE(field->IsEditing());
  EXPECT_EQ(events.GetKeyboardFocus(), nullptr);
  group->m_interactable = true;
  field->m_interactable = false;
  Tap();
  EXPECT_FALSE(field->IsEditing());
}

TEST_F(Field, ListenersCanBeRemoved) {
  int calls = 0;
  const int id = field->AddChangeListener([&](const std::string&) { ++calls; });
  field->SetText("a");
  EXPECT_TRUE(field->RemoveListener(id));
  EXPECT_FALSE(field->RemoveListener(id));
  field->SetText("b");
  EXPECT_EQ(calls, 1);
}

TEST(FieldWithoutEvents, EditsWithoutAnEventSystem) {
  World world;
  TextInputField* field = world.CreateObject("field")->AddComponent<TextInputField>();
  field->OnPointerClick(PointerEventData{});
  EXPECT_TRUE(field->IsEditing());
  field->OnTextInput("hi");
  field->OnKey(Key::Escape);
  EXPECT_FALSE(field->IsEditing());
  EXPECT_EQ(field->GetText(), "hi");
}

TEST_F(Field, ShownFieldTakesTheFocusEachTimeOnceItAcceptsInput) {
  field->m_focusOnShow = true;
  CanvasGroup* group = object->AddComponent<CanvasGroup>();
  group->m_interactable = false;  // a panel still fading in
  world.Update(0.016f);
  EXPECT_FALSE(field->IsEditing());
  group->m_interactable = true;
  world.Update(0.016f);
  EXPECT_TRUE(field->IsEditing());
  EXPECT_EQ(events.GetKeyboardFocus(), field);

  // Hidden and shown again: the focus comes back without a tap.
  field->EndEditing();
  object->SetActive(false);
  world.Update(0.016f);
  object->SetActive(true);
  world.Update(0.016f);
  EXPECT_TRUE(field->IsEditing());
  // Staying shown does not take the focus back after the player gave it away.
  field->EndEditing();
  world.Update(0.016f);
  EXPECT_FALSE(field->IsEditing());
}

TEST_F(Field, AHiddenFieldLetsGoOfTheFocusAndEnterNoLongerReachesIt) {
  SceneObject* panel = world.CreateObject("panel");
  object->SetParent(panel);
  field->m_focusOnShow = true;
  world.Update(0.016f);
  ASSERT_EQ(events.GetKeyboardFocus(), field);

  panel->SetActive(false);  // the player goes back from the name panel
  events.FeedText("x");
  events.FeedKey(Key::Enter);
  EXPECT_EQ(events.GetKeyboardFocus(), nullptr);
  EXPECT_FALSE(field->IsEditing());
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(ends.size(), 1u);  // the edit ended as the field was hidden; Enter did not reach it

  // Shown again after a hidden frame, it takes the focus as it opens, and Enter ends the edit (and
  // submits).
  world.Update(0.016f);
  panel->SetActive(true);
  world.Update(0.016f);
  EXPECT_EQ(events.GetKeyboardFocus(), field);
  events.FeedText("Ann");
  events.FeedKey(Key::Enter);
  EXPECT_EQ(ends, (std::vector<std::string>{"", "Ann"}));
}

TEST_F(Field, CaretBlinksRightAfterTheLastCharacterAsDrawnAtEveryScreenShape) {
  SceneObject* canvasObject = world.CreateObject("canvas");
  Canvas* canvas = canvasObject->AddComponent<Canvas>();
  object->SetParent(canvasObject);
  SceneObject* caretObject = world.CreateObject("caret", text->GetSceneObject());
  Label* caret = caretObject->AddComponent<Label>();  // any graphic serves
  caretObject->GetRect()->SetSize({4, 52});
  field->m_caret = caret;
  text->GetSceneObject()->GetRect()->SetSize({900, 60});
  text->SetFontSize(44);
  world.Update(0.016f);
  EXPECT_FALSE(caret->IsEnabled());  // not editing

  Tap();
  events.FeedText("Ann nnnnnnnnnnnn");
  // Glyph widths do not scale exactly with the size: the text drawn at a scaled canvas ends a few
  // units off its laid-out width, and the caret follows what the player sees.
  for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)));
    LayoutWorld(world, screen);
    world.Update(0.001f);
    ASSERT_TRUE(caret->IsEnabled());
    const int pixelSize = static_cast<int>(std::lround(44.0f * canvas->GetScaleFactor()));
    const float drawnEnd =
        static_cast<float>(text->GetFont().MeasureWidth(field->GetText(), pixelSize)) * 44.0f / static_cast<float>(pixelSize);
    const RectTransform* rect = caretObject->GetRect();
    EXPECT_NEAR(rect->GetAnchoredPosition().x - rect->m_pivot.x * rect->GetSize().x, drawnEnd, 0.5f);
  }
  world.Update(TextInputField::kCaretBlink);
  EXPECT_FALSE(caret->IsEnabled());
  world.Update(TextInputField::kCaretBlink);
  EXPECT_TRUE(caret->IsEnabled());
  events.FeedKey(Key::Escape);
  EXPECT_FALSE(caret->IsEnabled());
}

TEST_F(Field, CounterShowsTheCountAndMarksTheLimit) {
  Label* counter = world.CreateObject("counter", object)->AddComponent<Label>();
  const Color authored{0.2f, 0.2f, 0.2f, 1.0f};
  counter->SetColor(authored);
  field->m_counterLabel = counter;
  field->m_characterLimit = 3;
  world.Update(0.016f);
  EXPECT_EQ(counter->GetText(), "0/3");
  Tap();
  events.FeedText("é🇫🇷");
  EXPECT_EQ(counter->GetText(), "2/3");
  EXPECT_EQ(counter->GetColor(), authored);
  events.FeedText("xyz");
  EXPECT_EQ(counter->GetText(), "3/3");
  EXPECT_EQ(counter->GetColor(), field->m_counterFullColor);
  events.FeedKey(Key::Backspace);
  EXPECT_EQ(counter->GetColor(), authored);
}
