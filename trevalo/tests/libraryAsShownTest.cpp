// Every figure of the library in the main window at the size it opens with,
// stepped through with Next, at each step as the file gives it: what a class
// reads off the screen. Labels are measured in the window's own font.
// - No label or text has ink inside it: no line (not even the line whose
//   length it shows), circle, arc, sector, mark, point disc or other label.
//   A point's label may touch its own point's disc, beside which it is put.
// - An angle's label does not stand in the sector of another angle drawn at
//   its vertex, unless it stands in its own there too.
// - Where a sum of angles is shown beside the sizes of those angles, the
//   sizes as printed add up to the sum as printed, within half a unit of the
//   sizes' last printed digit.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure/geom_angle.h"
#include "figure/geom_text.h"
#include "figure/labelFormat.h"
#include "trevalo/tests/labelInk.h"
#include "trevalo/tests/trevaloWindows.h"

namespace {

using namespace trevalo::test;

const char* nameOf(recordedShape::kind what) {
  switch (what) {
    case recordedShape::kind::line: return "a line";
    case recordedShape::kind::ellipse: return "a circle or disc";
    case recordedShape::kind::ellipticArc: return "an arc";
    case recordedShape::kind::arc: return "a sector";
    case recordedShape::kind::polygon: return "a mark";
    case recordedShape::kind::text: return "a label";
  }
  return "?";
}

std::vector<std::string> inkOnLabels(const std::vector<drawnObject>& shown) {
  std::vector<std::string> found;
  for (const drawnObject& a : shown)
    for (const wxRect& cell : a.cells)
      for (const drawnObject& b : shown) {
        const bool own = &a == &b;
        for (const recordedShape& shape : b.shapes) {
          const bool ownDisc = own && a.object->getType() == 0 && shape.what == recordedShape::kind::ellipse;
          if (ownDisc) continue;
          const bool hit = shape.what == recordedShape::kind::text
                               ? !own && overlap(cell, wxRect(shape.points.front(), shape.extent))
                               : inkInside(shape, cell);
          if (hit) {
            found.push_back("the label of " + describe(*a.object) + " has " + nameOf(shape.what) + " of " +
                            (own ? std::string("its own") : describe(*b.object)) + " inside");
            break;
          }
        }
      }
  return found;
}

bool sectorHolds(const geom_angle& angle, double direction) {
  return turnFrom(angle.getStart(), direction) < turnFrom(angle.getStart(), angle.getEnd());
}

std::vector<std::string> labelsInOtherSectors(const std::vector<drawnObject>& shown, const geom::figureView& view) {
  std::vector<std::string> found;
  for (const drawnObject& a : shown) {
    const auto* angle = dynamic_cast<const geom_angle*>(a.object);
    if (!angle || !a.label) continue;
    const wxRect& label = *a.label;
    const wxPoint vertex = view.toPixel(angle->getVertex());
    const pixelPoint labelCentre{label.x + label.width / 2.0, label.y + label.height / 2.0};
    const double direction = screenDirection({double(vertex.x), double(vertex.y)}, labelCentre);
    if (sectorHolds(*angle, direction)) continue;
    for (const drawnObject& b : shown) {
      const auto* other = dynamic_cast<const geom_angle*>(b.object);
      const bool drawsASector = std::any_of(b.shapes.begin(), b.shapes.end(), [](const recordedShape& shape) {
        return shape.what != recordedShape::kind::text;
      });
      if (!other || other == angle || !drawsASector) continue;
      const plotPoint p = angle->getVertex(), q = other->getVertex();
      if (std::hypot(p.x - q.x, p.y - q.y) < 1e-6 && sectorHolds(*other, direction))
        found.push_back("the label of " + describe(*angle) + " stands in the sector of " + describe(*other));
    }
  }
  return found;
}

// The number a label prints for `value` at its one conversion, and how many
// decimals it prints.
struct printedNumber {
  double value;
  int decimals;
};

std::optional<printedNumber> printed(const wxString& label, double value) {
  const std::string text = geom::formatLabel(label, std::span<const double>(&value, 1)).utf8_string();
  const std::string format = label.utf8_string();
  // The printed number starts where the text before the conversion ends.
  std::size_t at = 0;
  for (std::size_t i = 0; i < format.size(); ++i, ++at) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t end = at;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    int decimals = 0;
    bool point = false;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || (text[end] == '.' && !point))) {
      if (text[end] == '.') point = true;
      else if (point) ++decimals;
      ++end;
    }
    if (end == at) return std::nullopt;
    return printedNumber{std::stod(text.substr(at, end - at)), decimals};
  }
  return std::nullopt;
}

std::vector<std::string> sumsThatDisagree(const std::vector<drawnObject>& shown) {
  const auto labelled = [&](const geom_obj* object) {
    for (const drawnObject& s : shown)
      if (s.object == object) return s.label.has_value();
    return false;
  };
  std::vector<std::string> found;
  for (const drawnObject& s : shown) {
    const auto* sum = dynamic_cast<const geom_text*>(s.object);
    if (!sum || sum->getSubtype() != static_cast<int>(geom::textType::anglesum) || !s.label) continue;
    const std::optional<printedNumber> total = printed(sum->appearance.label, sum->getValue());
    if (!total) continue;
    double added = 0;
    double unit = 0;
    bool everySizeShown = !sum->getParents().empty();
    for (const geom_obj* parent : sum->getParents()) {
      const auto* angle = dynamic_cast<const geom_angle*>(parent);
      const bool showsSize = angle && labelled(angle) &&
                             angle->appearance.labeldata == static_cast<int>(geom::angleLabelData::angle);
      const std::optional<printedNumber> size =
          showsSize ? printed(angle->appearance.label, geom::sectorDegrees(angle->getEnd() - angle->getStart()))
                    : std::nullopt;
      if (!size) {
        everySizeShown = false;
        break;
      }
      added += size->value;
      unit = std::max(unit, std::pow(10.0, -size->decimals));
    }
    if (everySizeShown && std::abs(added - total->value) > unit / 2 + 1e-9)
      found.push_back(describe(*sum) + " prints " + std::to_string(total->value) +
                      " but its angles as printed add up to " + std::to_string(added));
  }
  return found;
}

class LibraryAsShown : public testing::TestWithParam<std::string> {
 protected:
  ~LibraryAsShown() override { destroy(frame); }

  // Runs `check` at every step as the file gives it, from the first, with
  // the step's index.
  template <class Check>
  void atEveryStep(Check check) {
    frame->openFigure(wxString::FromUTF8(std::string(TREVALO_THEOREMS_DIR) + GetParam()));
    geom_figure& figure = *frame->view->getFigure();
    ASSERT_GT(figure.getObjects().size(), 0u);
    for (;;) {
      const int step = figure.getCurrentStepIndex();
      for (const std::string& fault : check(drawnObjects(figure), *figure.getView()))
        ADD_FAILURE() << GetParam() << " step " << step << ": " << fault;
      if (!frame->nextButton->IsEnabled()) break;
      click(frame->nextButton);
      ASSERT_EQ(figure.getCurrentStepIndex(), step + 1);
    }
  }

  GeomFrame* frame = openMainFrame();
};

TEST_P(LibraryAsShown, NoLabelHasInkInside) {
  atEveryStep([](const std::vector<drawnObject>& shown, const geom::figureView&) { return inkOnLabels(shown); });
}

TEST_P(LibraryAsShown, EachAngleLabelStandsByItsOwnAngle) {
  atEveryStep(labelsInOtherSectors);
}

TEST_P(LibraryAsShown, PrintedAnglesAddUpToThePrintedSum) {
  atEveryStep([](const std::vector<drawnObject>& shown, const geom::figureView&) { return sumsThatDisagree(shown); });
}

// The library's file names, read before the toolkit starts.
std::vector<std::string> libraryFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(TREVALO_THEOREMS_DIR))
    if (entry.path().extension() == ".xml") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.rfind('.'));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Library, LibraryAsShown, testing::ValuesIn(libraryFiles()), testName);

}  // namespace
