// The figure library that ships with Trevalo: every file is a figure with a
// title, categories and teaching steps that say something, and together the
// files use every kind of object, constraint, locus and type that figure
// files know, but for the few the library leaves out for a reason given below.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "figure/geom_angle.h"
#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geom_text.h"
#include "trevalo/figureFolders.h"

namespace {

std::vector<wxString> libraryFiles() { return trevalo::figureFilesIn(TREVALO_THEOREMS_DIR); }

std::string fileName(const wxString& path) { return std::filesystem::path(path.utf8_string()).filename().string(); }

TEST(TheoremLibrary, EveryFileIsATitledFigureWithTeachingSteps) {
  const std::vector<wxString> files = libraryFiles();
  ASSERT_FALSE(files.empty()) << TREVALO_THEOREMS_DIR;
  std::set<std::string> titles;
  for (const wxString& path : files) {
    SCOPED_TRACE(fileName(path));
    geom_figure figure;
    std::vector<std::string> errors;
    figure.setErrorReporter([&](const wxString& m) { errors.push_back(m.utf8_string()); });
    ASSERT_TRUE(figure.loadFile(path));
    EXPECT_TRUE(errors.empty());
    EXPECT_NE(figure.getTitle(), geom_figure().getTitle());
    EXPECT_TRUE(titles.insert(figure.getTitle().utf8_string()).second) << "a title shared by two files hides one";
    EXPECT_FALSE(figure.getCategories().empty());
    EXPECT_GE(figure.getStepCount(), 2);
    for (int step = 0; step < figure.getStepCount(); ++step) {
      ASSERT_TRUE(figure.gotoStep(step));
      EXPECT_GE(figure.stepDescription().length(), 20u) << "step " << step;
    }
  }
}

// Every word of each vocabulary, in the order of its codes.
struct Vocabulary {
  std::string_view what;
  std::vector<std::string_view> words;
};

const Vocabulary objectKinds{"object", {"point", "line", "arc", "angle", "text"}};
const Vocabulary pointConstraints{
    "point constraint",
    {"free", "midpoint", "intersection", "rotation", "reflection", "translation", "scale", "locus", "linep1",
     "linep2", "centre", "arcstart", "arcend", "isectangents", "perpendicular", "tangent1", "tangent2",
     "circleline1", "circleline2", "circleline", "magneticlocus", "stickymagneticlocus"}};
const Vocabulary pointLoci{"point locus",
                           {"line", "lineseg", "ray", "circle", "arc", "distance", "insidecircle", "outsidecircle",
                            "equidistant", "majorarc", "minorarc", "samearc", "point"}};
const Vocabulary lineConstraints{"line constraint",
                                 {"free", "pt2pt", "pt2line", "tangentatpt", "anglebisector", "commontangent1",
                                  "commontangent2", "angletrisector1", "angletrisector2", "perpendicular", "locus"}};
const Vocabulary lineLoci{"line locus", {"fixedbetweenlines"}};
const Vocabulary lineTypes{"line type", {"segment", "line", "ray"}};
const Vocabulary arcConstraints{"arc constraint", {"free", "centreradius", "diameter", "3pts", "centre2pts", "centre"}};
const Vocabulary arcTypes{"arc type", {"circle", "arc"}};
const Vocabulary angleConstraints{"angle constraint", {"3pts", "2lines"}};
const Vocabulary angleTypes{"angle type",
                            {"normal", "reflex", "acw", "inside", "outside", "complement", "supplement"}};
const Vocabulary textTypes{"text type",
                           {"plain", "anglesum", "lengthsum", "lengthratio", "angleratio", "lengthproduct"}};

// The codes each vocabulary saw.
class KindsSeen {
 public:
  void see(const Vocabulary& vocabulary, int code) { seen.insert({&vocabulary, code}); }
  std::vector<std::string> missing(const std::vector<const Vocabulary*>& vocabularies) const {
    std::vector<std::string> names;
    for (const Vocabulary* v : vocabularies)
      for (std::size_t code = 0; code < v->words.size(); ++code)
        if (!seen.count({v, static_cast<int>(code)})) names.push_back(std::string(v->what) + " " + std::string(v->words[code]));
    return names;
  }

 private:
  std::set<std::pair<const Vocabulary*, int>> seen;
};

void recordKinds(const geom_obj& object, KindsSeen& kinds) {
  kinds.see(objectKinds, object.getType());
  if (const auto* point = dynamic_cast<const geom_point*>(&object)) {
    kinds.see(pointConstraints, point->getConstraint());
    using geom::pointConstraint;
    const auto constraint = static_cast<pointConstraint>(point->getConstraint());
    if (constraint == pointConstraint::locus || constraint == pointConstraint::magneticlocus ||
        constraint == pointConstraint::stickymagneticlocus)
      kinds.see(pointLoci, point->getLocus());
  } else if (const auto* line = dynamic_cast<const geom_line*>(&object)) {
    kinds.see(lineConstraints, line->getConstraint());
    kinds.see(lineTypes, line->getSubtype());
    if (line->getConstraint() == static_cast<int>(geom::lineConstraint::locus)) kinds.see(lineLoci, line->getLocus());
  } else if (const auto* arc = dynamic_cast<const geom_arc*>(&object)) {
    kinds.see(arcConstraints, arc->getConstraint());
    kinds.see(arcTypes, arc->getSubtype());
  } else if (const auto* angle = dynamic_cast<const geom_angle*>(&object)) {
    kinds.see(angleConstraints, angle->getConstraint());
    kinds.see(angleTypes, angle->getSubtype());
  } else {
    kinds.see(textTypes, object.getSubtype());
  }
}

TEST(TheoremLibrary, TogetherTheFiguresUseEveryKind) {
  KindsSeen kinds;
  for (const wxString& path : libraryFiles()) {
    geom_figure figure;
    ASSERT_TRUE(figure.loadFile(path)) << fileName(path);
    // Steps may change constraints and types: every step counts.
    do {
      for (const auto& object : figure.getObjects()) recordKinds(*object, kinds);
    } while (figure.nextStep());
  }
  const std::vector<std::string> missing =
      kinds.missing({&objectKinds, &pointConstraints, &pointLoci, &lineConstraints, &lineLoci, &lineTypes,
                     &arcConstraints, &arcTypes, &angleConstraints, &angleTypes, &textTypes});
  // A point held on the major or the minor arc between two points that the
  // user drags is thrown to the other side when the two come to lie on a
  // diameter and the arcs swap; the library holds such points on the arc
  // from one point anticlockwise to the other, and measures the angles at the
  // centre that go with those arcs anticlockwise, not as the larger one.
  const std::vector<std::string> leftOut = {"point locus majorarc", "point locus minorarc", "angle type reflex"};
  std::string list;
  for (const std::string& name : missing) list += "\n  " + name;
  EXPECT_EQ(missing, leftOut) << "no figure of the library uses:" << list;
}

}  // namespace
