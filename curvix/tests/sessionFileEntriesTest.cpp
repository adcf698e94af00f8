// A graph file's equation entries in the session: which one Plot takes its
// base and slide from, what a pick the file has not does, and what loading
// another file or none leaves.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/tests/sessionFixture.h"

namespace {

using Labels = std::vector<std::string>;
namespace step = curvix::step;

const std::string parabola = "y = x^2";
const std::string shifted = "y = (x - 1)^2";

EquationEntry plainEntry(const std::string& equation) {
  EquationEntry entry;
  entry.equation = equation;
  return entry;
}

// The parabola, then the parabola shifted by one, drawn over it and slid.
std::vector<EquationEntry> slideFile() {
  EquationEntry slid = plainEntry(shifted);
  slid.hasBase = true;
  slid.base = parabola;
  slid.hasPoint = true;
  slid.x = 1;
  return {plainEntry(parabola), slid};
}

class FileEntries : public Session {
 protected:
  FileEntries() { session.drawSlowly = false; }
};

// Each case starts from an empty session with no file, optionally loads the two-entry slide file,
// applies the picks in order, then plots the typed text. The case passes if there are no messages,
// the rows match, and a Slide step appears only when expected.
TEST_F(FileEntries, PlotTakesTheChosenEntryWhileItsTextIsTyped) {
  const struct {
    const char* what;
    bool loaded;
    std::vector<int> picks;
    std::string typed;
    Labels rows;
    bool slides;
  } cases[] = {
      {"the chosen entry draws its base, then slides", true, {1}, shifted, {shifted, parabola}, true},
      {"text typed over it is a plain equation", true, {1}, "y = (x - 1)^2 + 0", {"y = (x - 1)^2 + 0"}, false},
      {"another entry's text is not that entry", true, {0}, shifted, {shifted}, false},
      {"the last pick counts", true, {1, 0}, shifted, {shifted}, false},
      {"a pick past the end keeps the chosen entry", true, {1, 2}, shifted, {shifted, parabola}, true},
      {"a negative pick keeps it too", true, {1, -1}, shifted, {shifted, parabola}, true},
      {"a pick past the end chooses nothing", true, {2}, shifted, {shifted}, false},
      {"nothing picked", true, {}, shifted, {shifted}, false},
      {"no file loaded", false, {1}, shifted, {shifted}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // clearAll alone is not enough between cases. leaveFileMode is what empties the entries and
    // the choice, as the last test checks, so without it one case's pick would carry into the
    // next.
    session.clearAll();
    session.leaveFileMode();
    if (c.loaded) session.loadFileEntries(slideFile());
    // An index outside the entries returns null and keeps the earlier choice. So {1, 2} and {1,
    // -1} still slide, while a lone {2} chooses nothing.
    for (int pick : c.picks) session.chooseFileEntry(pick);
    const curvix::Outcome outcome = plot(c.typed);
    EXPECT_TRUE(said(outcome).empty());
    // Rows are listed newest first. Picking entry 1 and typing its exact text draws the base "y =
    // x^2" first and then "y = (x - 1)^2", giving {shifted, parabola}.
    EXPECT_EQ(rowLabels(), c.rows);
    // Exactly one Slide step is expected when the chosen entry's text equals the typed text, and
    // none otherwise.
    EXPECT_EQ(outcome.all<step::Slide>().size(), c.slides ? 1u : 0u);
  }
}

TEST_F(FileEntries, APickReturnsTheEntryItChoosesOrNothing) {
  // With no file loaded, even index 0 chooses nothing and file mode stays off.
  EXPECT_EQ(session.chooseFileEntry(0), nullptr) << "no file loaded";
  EXPECT_FALSE(session.fileMode());

  session.loadFileEntries(slideFile());
  EXPECT_TRUE(session.fileMode());
  EXPECT_EQ(session.chosenFileEntry(), nullptr) << "nothing is chosen until a pick";
  const EquationEntry* second = session.chooseFileEntry(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->equation, shifted);
  // Each out-of-range index, negative or far past the end, returns null and leaves the same entry
  // chosen; the pointer itself is compared.
  for (int outside : {2, -1, 1000}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(session.chooseFileEntry(outside), nullptr);
    EXPECT_EQ(session.chosenFileEntry(), second);
  }
}

// Another file's entries replace the first's, and the choice goes with them;
// a refused file leaves none.
TEST_F(FileEntries, AReloadReplacesTheEntriesAndTheChoice) {
  session.loadFileEntries(slideFile());
  session.chooseFileEntry(1);

  // The second file has one entry, so index 1, which was valid in the first file, is now out of
  // range.
  session.loadFileEntries({plainEntry("y = 3")});
  ASSERT_EQ(session.fileEntries().size(), 1u);
  EXPECT_EQ(session.fileEntries()[0].equation, "y = 3");
  EXPECT_EQ(session.chosenFileEntry(), nullptr);
  EXPECT_EQ(session.chooseFileEntry(1), nullptr) << "the first file's second entry is gone";
  // Plotting the first file's slid text gives a plain row and no slide, because the reload dropped
  // the choice.
  EXPECT_TRUE(plot(shifted).all<step::Slide>().empty());
  EXPECT_EQ(rowLabels(), Labels{shifted});

  // A live choice is made before leaving file mode, to show that leaving clears the choice as well
  // as the entries.
  session.chooseFileEntry(0);
  session.leaveFileMode();
  EXPECT_FALSE(session.fileMode());
  EXPECT_TRUE(session.fileEntries().empty());
  EXPECT_EQ(session.chosenFileEntry(), nullptr);
}

}  // namespace
