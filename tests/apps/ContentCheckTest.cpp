// The content checker over the game's assets and over copies of them broken in one way each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <unistd.h>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/contentcheck/ContentChecker.h"
#include "apps/contentcheck/PictureCheck.h"

namespace Quenby::Brackmere {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A copy of the game's assets in a fresh temporary folder, edited by a test.
class AssetsCopy {
 public:
  // The test's name and the process id both go into the folder's name, so copies made by tests
  // running side by side in several processes do not collide.
  explicit AssetsCopy(const std::string& name)
      : m_root(fs::temp_directory_path() / ("contentcheck_" + name + "_" + std::to_string(::getpid()))) {
    // A run that crashed may have left a folder of the same name. Without this, its files would
    // make the copy below fail, since the copy options do not allow overwriting.
    fs::remove_all(m_root);
    fs::copy(BRACKMERE_ASSETS_DIR, m_root, fs::copy_options::recursive);
  }
  // The folder lives as long as the object, so paths from Root() are of use only while the copy is
  // in scope.
  ~AssetsCopy() { fs::remove_all(m_root); }

  std::string Root() const { return m_root.string(); }
  // The ordered JSON type keeps the keys in file order, so writing a document back changes only
  // what the test edited. A missing or malformed file makes the parse throw, which fails the test.
  Json Read(const std::string& file) const {
    std::ifstream in(m_root / file);
    return Json::parse(in);
  }
  void Write(const std::string& file, const Json& json) const { WriteText(file, json.dump(2)); }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and a
  // checker called next reads the full text. Any former content is replaced.
  void WriteText(const std::string& file, const std::string& text) const {
    std::ofstream(m_root / file, std::ios::binary) << text;
  }
  // The callback gets the parsed document by reference and the whole of it is written back
  // afterwards. If the callback throws, as Component does for an unknown path, the file stays as
  // it was.
  void Edit(const std::string& file, const std::function<void(Json&)>& edit) const {
    Json json = Read(file);
    edit(json);
    Write(file, json);
  }

 private:
  // Everything under this path is deleted with the object, so it must never be the real assets
  // folder.
  fs::path m_root;
};

// The first component of `type` on the object at `path` ("Letter", "Shell/Item") of a template.
Json& Component(Json& document, const std::string& path, const std::string& type) {
  Json* object = &document;
  size_t start = 0;
  // For "Gate/Lock" (9 characters) the first round reads 0 to 4, "Gate", and the second 5 to 9,
  // "Lock"; start then becomes 10 and the loop ends. The template's root has no path of its own,
  // so tests that change the root's components go through the document directly.
  while (start <= path.size()) {
    // With no further slash, find gives npos, the largest size_t, and the minimum turns it into
    // the end of the path.
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    Json* found = nullptr;
    for (Json& child : (*object)["children"])
      if (child["name"] == name) found = &child;
    // Throwing makes a renamed object show up as an error in the test, rather than as an edit that
    // quietly changed nothing.
    if (!found) throw std::runtime_error("no object " + path);
    object = found;
    start = end + 1;
  }
  // The reference returned points into the caller's document, so assigning to it edits that
  // document. It is good only until the components array grows or shrinks.
  for (Json& component : (*object)["components"])
    if (component["type"] == type) return component;
  throw std::runtime_error("no component " + type + " on " + path);
}

// The baseline for the tests below: they compare the complete list of findings, so one fault in
// the real assets would appear in their results as well.
TEST(ContentCheckTest, TheGamesAssetsAreClean) {
  const std::vector<std::string> lines = ContentChecker::Check(BRACKMERE_ASSETS_DIR);
  // Joined into one text so that a failure prints every finding, not just that the list was not
  // empty.
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  EXPECT_TRUE(lines.empty()) << all;
}

// Four unrelated faults at once, to show that none hides another. The expected lines stand in
// alphabetical order, not in the order of the edits, and the comparison depends on that order.
TEST(ContentCheckTest, ABrokenCopyOfAPlaceYieldsExactlyItsFindings) {
  AssetsCopy copy("broken");
  copy.Edit("templates/places/E2Garden.json", [](Json& garden) {
    for (Json& child : garden["children"])
      for (Json& component : child["components"])
        if (component["type"] == "Picture" && component.contains("sprite") && child["name"] == "Backdrop")
          component["sprite"] = "pictures/places/e2/no_such_lawn";
  });
  // The feather is added beside the ids already there. Replacing them would take away the need for
  // the gate key and bring a second finding, as the "awaited_item_needed" case shows.
  copy.Edit("templates/places/E1Yard.json",
            [](Json& yard) { Component(yard, "Gate/Lock", "PCNeedInventory")["m_inventoryIds"].push_back("feather"); });
  // The new place has no entities, so the only thing wrong with it is that no exit leads there.
  copy.Write("scenedata/e11.txt", Json{{"m_sceneId", "e11"}, {"m_puzzleEntitiesData", Json::array()}});
  // Erased from one table only: the id still exists in the other languages, which is why the
  // finding says it is missing in this one and not that it is unknown.
  copy.Edit("locale/locale_de.txt", [](Json& de) { de.erase("story_tower"); });

  EXPECT_EQ(ContentChecker::Check(copy.Root()),
            (std::vector<std::string>{
                "locale/locale_de.txt: text id story_tower: missing in this language",
                "scenedata/e11.txt: place e11: cannot be reached from e1",
                "templates/places/E1Yard.json: E1Yard/Gate/Lock: item feather is needed but no place gives it",
                "templates/places/E2Garden.json: E2Garden/Backdrop: picture pictures/places/e2/no_such_lawn does not exist",
            }));
}

// The game's reader forgives a trailing comma; the checker does not, and says where it stopped.
TEST(ContentCheckTest, ATableMustBeStrictJson) {
  AssetsCopy copy("lenient_table");
  // Read as plain text, because a trailing comma cannot survive a round trip through the JSON
  // type.
  std::ifstream in(copy.Root() + "/locale/locale_fr.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The last closing brace is the one that ends the table, so the comma lands after its final
  // entry.
  text.insert(text.rfind('}'), ",\n");
  copy.WriteText("locale/locale_fr.txt", text);
  const std::vector<std::string> lines = ContentChecker::Check(copy.Root());
  // Exactly one line: a table that cannot be parsed must not also be reported as lacking each text
  // id. The assertion stops the test before lines[0] is read from an empty list.
  ASSERT_EQ(lines.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(lines[0].rfind("locale/locale_fr.txt: JSON: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("unexpected '}'"), std::string::npos) << lines[0];
}

// One fault of each kind, each on its own copy: what was broken and the one line it must give.
struct Breakage {
  // Used for the temporary folder, for printing and as the test's name, so it must be unique and
  // made of letters, digits and underscores.
  const char* name;
  std::function<void(const AssetsCopy&)> breakIt;
  // The complete result in the checker's order, side effects included. An empty list means the
  // edit must be accepted.
  std::vector<std::string> expected;
};

// GoogleTest finds this by its name and the argument's namespace; without it, a failing case would
// be printed as raw bytes.
void PrintTo(const Breakage& breakage, std::ostream* os) { *os << breakage.name; }

// The same finding once for each of the ten tables.
std::vector<std::string> InEveryTable(const std::string& finding) {
  std::vector<std::string> lines;
  // The languages are in alphabetical order because the findings come back that way; the order in
  // which a test edits the tables does not matter.
  for (const char* language : {"ch", "de", "en", "es", "fr", "it", "jp", "nl", "pt", "ru"})
    lines.push_back(std::string("locale/locale_") + language + ".txt: " + finding);
  return lines;
}

// Nothing to set up: the class only carries the parameter, and each test makes its own copy.
class ContentCheckBreakageTest : public ::testing::TestWithParam<Breakage> {};

// The whole list is compared, so a case fails if its edit causes one finding more than it names,
// even a true one.
TEST_P(ContentCheckBreakageTest, GivesExactlyItsFinding) {
  AssetsCopy copy(GetParam().name);
  GetParam().breakIt(copy);
  EXPECT_EQ(ContentChecker::Check(copy.Root()), GetParam().expected);
}

// Each edit starts from assets without findings and names real ids, paths and positions in them.
// Changing those assets can therefore mean changing cases here, for instance when an item gains a
// second use.
const Breakage kBreakages[] = {
    {"unused_text",
     [](const AssetsCopy& c) {
       // The id goes into all ten tables; left out of one, it would also be reported there as
       // missing.
       for (const char* l : {"en", "es", "it", "nl", "de", "ch", "jp", "fr", "ru", "pt"})
         c.Edit(std::string("locale/locale_") + l + ".txt", [](Json& t) { t["menu_orphan"] = "x"; });
     },
     InEveryTable("text id menu_orphan: nothing uses it")},
    {"not_a_string",
     [](const AssetsCopy& c) { c.Edit("locale/locale_ru.txt", [](Json& t) { t["menu_play"] = 3; }); },
     {"locale/locale_ru.txt: text id menu_play: is not a string"}},
    {"unknown_text",
     [](const AssetsCopy& c) {
       c.Edit("templates/places/E1Yard.json", [](Json& y) { Component(y, "Tower", "PCStoryText")["m_textId"] = "story_nowhere"; });
     },
     {"templates/places/E1Yard.json: E1Yard/Tower: text id story_nowhere is in no locale table"}},
    {"unknown_component",
     [](const AssetsCopy& c) {
       // Added to the root's own components, so the finding's path is just the template's name.
       c.Edit("templates/places/E1Pot.json", [](Json& p) { p["components"].push_back({{"type", "Teapot"}}); });
     },
     {"templates/places/E1Pot.json: E1Pot: component type 'Teapot' is not a registered component"}},
    {"unknown_field",
     [](const AssetsCopy& c) {
       c.Edit("templates/places/E1Yard.json", [](Json& y) { Component(y, "Letter", "PCPickNote")["m_hideOnPick"] = true; });
     },
     {"templates/places/E1Yard.json: E1Yard/Letter: component PCPickNote has no field 'm_hideOnPick'"}},
    {"unknown_sound",
     [](const AssetsCopy& c) {
       c.Edit("templates/places/E1Yard.json",
              [](Json& y) { Component(y, "Tower", "PCStoryText")["m_tapSound"]["m_sfxName"] = "trumpet"; });
     },
     {"templates/places/E1Yard.json: E1Yard/Tower: sound trumpet is not one the sound generator writes"}},
    {"unknown_scene",
     [](const AssetsCopy& c) { c.Write("scenes/build.json", Json{"Menu", "Game", "Workshop", "Cellar"}); },
     {"scenes/build.json: scene Cellar: no such scene file"}},
    {"unknown_template",
     [](const AssetsCopy& c) {
       // Entities are picked by position: 1 is e1_pot and 0, used in the next case, is e1_yard.
       // Reordering the record would break a different entity than the expected line names.
       c.Edit("scenedata/e1.txt", [](Json& r) { r["m_puzzleEntitiesData"][1]["m_prefabName"] = "E1Shed"; });
     },
     {"scenedata/e1.txt: entity e1_pot: template templates/places/E1Shed does not exist"}},
    {"unrecorded_puzzleable",
     [](const AssetsCopy& c) {
       c.Edit("scenedata/e1.txt", [](Json& r) { r["m_puzzleEntitiesData"][0]["m_puzzleables"].erase(1); });
     },
     {"scenedata/e1.txt: entity e1_yard: puzzleable e1_shell of templates/places/E1Yard.json is not recorded"}},
    {"unknown_exit",
     [](const AssetsCopy& c) {
       // The place asked for has no record at all, which is a different finding from a recorded
       // place that cannot be reached.
       c.Edit("templates/places/E1Yard.json",
              [](Json& y) { Component(y, "Gate", "PCStateNavigator")["m_onSolvedEv"]["m_sceneId"] = "e12"; });
     },
     {"templates/places/E1Yard.json: E1Yard/Gate: scene id e12 has no place record"}},
    {"unknown_place_tune",
     [](const AssetsCopy& c) {
       // The tune sits on the root, which Component cannot reach, hence the loop over the root's
       // components.
       c.Edit("templates/places/E7Parlour.json", [](Json& p) {
         for (Json& component : p["components"])
           if (component["type"] == "PlaceMusic") component["m_bgm"]["m_name"] = "waltz";
       });
     },
     {"templates/places/E7Parlour.json: E7Parlour: music waltz is not one the sound generator writes"}},
    {"puzzle_without_hint",
     [](const AssetsCopy& c) {
       // The hint component is overwritten with a harmless one through the reference. It sits on
       // Gate, while the finding names the puzzle on the object below it, Gate/Lock.
       c.Edit("templates/places/E1Yard.json", [](Json& y) {
         Component(y, "Gate", "PCHintRemover") = Json{{"type", "CanvasGroup"}};
       });
     },
     [] {
       // The hint's text goes unused with it.
       std::vector<std::string> lines = InEveryTable("text id hint1: nothing uses it");
       // Appended last because "templates/" sorts after "locale/".
       lines.push_back("templates/places/E1Yard.json: E1Yard/Gate/Lock: puzzle PCNeedInventory has no hint");
       return lines;
     }()},
    {"item_used_up",
     [](const AssetsCopy& c) {
       // The gem is given for one use and the hall's sockets take it. With the gate asking for it
       // as well, two uses stand against one, and the finding falls on the hall, not on the yard
       // that was edited.
       c.Edit("templates/places/E1Yard.json", [](Json& y) {
         Component(y, "Gate/Lock", "PCNeedInventory")["m_inventoryIds"].push_back("gem_red");
       });
     },
     {"templates/places/E3Hall.json: E3Hall/Cabinet/Sockets: item gem_red is used up before this need: given for 1 "
      "use(s), needed 2 time(s)"}},
    {"note_never_given",
     [](const AssetsCopy& c) {
       // The braces make a list with one element, not a plain string, so the field keeps its type
       // while its former ids are dropped.
       c.Edit("templates/places/E3Laser.json",
              [](Json& l) { Component(l, "Board/NeedsCode", "PCNeedNoteSolution")["m_noteSolutionIds"] = Json{"code_cellar"}; });
     },
     {"templates/places/E3Laser.json: E3Laser/Board/NeedsCode: note code_cellar is needed but no place gives it"}},
    {"item_given_for_nothing",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["items"].erase(0); }); },
     {"templates/places/E5PartsCrate.json: E5PartsCrate/Reward/Item: item cog is given but nothing needs or refuses it"}},
    {"later_item_needed_now",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["items"].push_back("gate_key"); }); },
     {"checks/later_chapters.json: items: item gate_key is kept for a later chapter but a place needs it now"}},
    {"later_item_given_nowhere",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["items"].push_back("anchor"); }); },
     {"checks/later_chapters.json: items: item anchor is kept for a later chapter but no place gives it"}},
    // A note awaited from a later place stops being a fault where it is needed, and becomes one once
    // a place gives it or nothing needs it any more.
    {"awaited_note_given_now",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["notes"].push_back("code_hall"); }); },
     {"checks/later_chapters.json: notes: note code_hall is awaited from a later place but a place gives it now"}},
    {"awaited_note_needed_nowhere",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["notes"].push_back("code_cellar"); }); },
     {"checks/later_chapters.json: notes: note code_cellar is awaited from a later place but no place needs it"}},
    {"awaited_note_forgotten",
     [](const AssetsCopy& c) {
       // The same edit is made twice: here without an entry among the awaited notes, which gives a
       // finding, and in the next case with one, which gives none.
       c.Edit("templates/places/E8StarChart.json",
              [](Json& l) { Component(l, "Puzzle/NeedsNorth", "PCNeedNoteSolution")["m_noteSolutionIds"] = Json{"tide_chart"}; });
     },
     {"templates/places/E8StarChart.json: E8StarChart/Puzzle/NeedsNorth: note tide_chart is needed but no place gives it"}},
    {"awaited_note_listed",
     [](const AssetsCopy& c) {
       c.Edit("templates/places/E8StarChart.json",
              [](Json& l) { Component(l, "Puzzle/NeedsNorth", "PCNeedNoteSolution")["m_noteSolutionIds"] = Json{"tide_chart"}; });
       // This entry is the only difference from the case before, so it alone must silence the
       // finding.
       c.Edit("checks/later_chapters.json", [](Json& l) { l["notes"].push_back("tide_chart"); });
     },
     {}},
    // Likewise an item a place needs that a later place gives.
    {"awaited_item_needed",
     [](const AssetsCopy& c) {
       // The rope replaces the whole list, so the gate key loses its need and is reported too, in
       // the file that gives it.
       c.Edit("templates/places/E1Yard.json", [](Json& l) { Component(l, "Gate/Lock", "PCNeedInventory")["m_inventoryIds"] = Json{"rope"}; });
     },
     {"templates/places/E1Pot.json: E1Pot/Key/Item: item gate_key is given but nothing needs or refuses it",
      "templates/places/E1Yard.json: E1Yard/Gate/Lock: item rope is needed but no place gives it"}},
    {"awaited_item_listed",
     [](const AssetsCopy& c) {
       // Here the gate key stays beside the rope, which leaves the rope as the only open question
       // for the awaited entry below to settle.
       c.Edit("templates/places/E1Yard.json", [](Json& l) { Component(l, "Gate/Lock", "PCNeedInventory")["m_inventoryIds"] = Json{"rope", "gate_key"}; });
       c.Edit("checks/later_chapters.json", [](Json& l) { l["awaited_items"].push_back("rope"); });
     },
     {}},
    {"awaited_item_given_now",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["awaited_items"].push_back("gate_key"); }); },
     {"checks/later_chapters.json: awaited_items: item gate_key is awaited from a later place but a place gives it now"}},
    {"awaited_item_needed_nowhere",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["awaited_items"].push_back("rope"); }); },
     {"checks/later_chapters.json: awaited_items: item rope is awaited from a later place but no place needs it"}},
    // Likewise a place waiting for its way in.
    {"waiting_place_reached_now",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["places"].push_back("e7"); }); },
     {"checks/later_chapters.json: places: place e7 waits for its way in but an exit leads there now"}},
    {"waiting_place_without_record",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["places"].push_back("e11"); }); },
     {"checks/later_chapters.json: places: place e11 waits for its way in but has no place record"}},
    {"waiting_place_forgotten",
     [](const AssetsCopy& c) { c.Edit("checks/later_chapters.json", [](Json& l) { l["places"] = Json::array(); }); },
     {"scenedata/e10.txt: place e10: cannot be reached from e1", "scenedata/e8.txt: place e8: cannot be reached from e1",
      "scenedata/e9.txt: place e9: cannot be reached from e1"}},
};

// The last argument names each test after its case, such as
// Kinds/ContentCheckBreakageTest.GivesExactlyItsFinding/unused_text. By default they would be
// numbered, and a case inserted in the middle would shift the names after it.
INSTANTIATE_TEST_SUITE_P(Kinds, ContentCheckBreakageTest, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

// Calls the picture check directly on small texts, so no copy of the assets is needed. An empty
// answer means no fault.
TEST(ContentCheckTest, APictureMustBeWholeSvg) {
  const fs::path dir = fs::temp_directory_path() / ("contentcheck_svg_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The first picture is the sound one. In the second, the group is still open when the svg
  // element ends, so the closing tag is blamed; in the third, the input ends with the root open.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>", ""},
      {"<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><g><rect width='8' height='8'/></svg>",
       "is not well-formed XML: </svg> closes an element that is not open"},
      {"<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/>",
       "is not well-formed XML: <svg> is never closed"},
      {"just words", "is not an SVG picture"},
  };
  for (const auto& [text, why] : cases) {
    // Each case overwrites the same file, and the temporary stream closes it before the check on
    // the next line opens it.
    std::ofstream(dir / "p.svg") << text;
    EXPECT_EQ(PictureCheck::Fault((dir / "p.svg").string()), why) << text;
  }
  // Reached even when a case fails, since EXPECT_EQ records the failure and carries on.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Quenby::Brackmere
