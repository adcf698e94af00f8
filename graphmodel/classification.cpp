// Classifying typed equations: splitting at '=', putting the sides in their
// normal order, rewriting linear equations, choosing the kind and parsing the
// right side with the letters of that kind declared.

#include <algorithm>
#include <string>
#include <utility>

#include "graphmodel/engineStatus.h"
#include "graphmodel/graphFunction.h"
#include "platform/asciiText.h"

namespace {

// One trimmed side of a typed equation and where it stands in the typed text,
// so that parse errors can be reported where the user typed them even after
// the sides were exchanged or joined.
struct TypedSide {
  std::string text;
  int offset = 0;        // 0-based index of its first character in the typed text
  int typedLength = 0;   // its length as typed, kept when the text is rewritten
};

TypedSide trimmedSide(const std::string& typed, std::size_t begin, std::size_t end) {
  const std::string part = typed.substr(begin, end - begin);
  std::string trimmed = part;
  trim(trimmed);
  // trim leaves a side of blanks only as it is.
  const std::size_t leading = trimmed.size() == part.size() ? 0 : part.find_first_not_of(' ');
  return {trimmed, static_cast<int>(begin + leading), static_cast<int>(trimmed.size())};
}

// The 1-based position in the typed text of the 1-based position `r` within
// the side; a position past the side's end points just after it.
int typedPosition(const TypedSide& side, int r) {
  return side.offset + std::clamp(r, 1, side.typedLength + 1);
}

// The same for a position in the joined text "right-(left)".
int joinedPosition(const TypedSide& right, const TypedSide& left, int r) {
  const int joint = static_cast<int>(right.text.size()) + 2;  // the right side and "-("
  if (r <= joint) return typedPosition(right, r);
  return typedPosition(left, r - joint);
}

bool isSingleLeftName(const std::string& side) {
  return side == "y" || side == "x" || side == "r" || side == "dy/dx";
}

bool isPairLeftName(const std::string& side) {
  return side == "y" || side == "x" || side == "dx/dt" || side == "dy/dt";
}

FunctionKind kindOf(const std::string& lhs, const std::string& rhs) {
  if (lhs == "y") return rhs.find('y') == std::string::npos ? FunctionKind::ExplicitY : FunctionKind::Implicit;
  if (lhs == "x") return rhs.find('x') == std::string::npos ? FunctionKind::ExplicitX : FunctionKind::Implicit;
  if (lhs == "r") return FunctionKind::Polar;
  if (lhs == "dy/dx") return FunctionKind::DiffEq;
  return FunctionKind::Implicit;
}

struct TypedEquation {
  TypedSide left;
  TypedSide right;
  int typedText = 1;  // which of the two typed texts it came from
};

TypedEquation splitPairEquation(const std::string& typed, std::size_t equal, int typedText) {
  TypedEquation equation{trimmedSide(typed, 0, equal), trimmedSide(typed, equal + 1, typed.size()),
                         typedText};
  if (!isPairLeftName(equation.left.text) && isPairLeftName(equation.right.text))
    std::swap(equation.left, equation.right);
  return equation;
}

}  // namespace

int GraphFunction::set(std::string text) {
  text1_ = text;
  const std::size_t equal = text.find('=');
  if (equal == std::string::npos) return engineStatus::noEqualSign;
  const std::size_t lastEqual = text.rfind('=');
  if (lastEqual != equal) {
    errorPosition1_ = static_cast<int>(lastEqual);
    return engineStatus::parseError;
  }

  platform::toAsciiLower(text);
  TypedSide left = trimmedSide(text, 0, equal);
  TypedSide right = trimmedSide(text, equal + 1, text.size());
  if (!isSingleLeftName(left.text) && isSingleLeftName(right.text)) std::swap(left, right);
  if (left.text != "0" && right.text == "0") std::swap(left, right);
  rewriteLinear(left.text, right.text);

  lhs1_ = left.text;
  rhs1_ = right.text;
  kind_ = kindCode(kindOf(lhs1_, rhs1_));
  const bool joined = functionKind() == FunctionKind::Implicit && lhs1_ != "0";
  if (joined) {
    rhs1_.append("-(").append(lhs1_).append(")");
    lhs1_ = std::string(1, '0');  // not a literal: works around a false -Wrestrict of GCC 12
  }

  if (functionKind() == FunctionKind::Polar) {
    first.setVariable('t', 0.0);
  } else {
    first.setVariable('x', 0.0);
    first.setVariable('y', 0.0);
  }
  const int r = first.parse(rhs1_, 0);
  errorPosition1_ = r;
  if (r > 0) {
    errorPosition1_ = joined ? joinedPosition(right, left, r) : typedPosition(right, r);
    return engineStatus::parseError;
  }
  return kind_;
}

int GraphFunction::setPair(std::string text1, std::string text2) {
  text1_ = text1;
  text2_ = text2;
  const std::size_t equal1 = text1.find('=');
  if (equal1 == std::string::npos) return engineStatus::noEqualSign;
  if (text1.rfind('=') != equal1) {
    errorPosition1_ = static_cast<int>(text1.rfind('='));
    return engineStatus::parseError;
  }
  const std::size_t equal2 = text2.find('=');
  if (equal2 == std::string::npos) return engineStatus::noEqualSign;
  if (text2.rfind('=') != equal2) {
    errorPosition2_ = static_cast<int>(text2.rfind('='));
    return engineStatus::secondParseError;
  }

  TypedEquation one = splitPairEquation(text1, equal1, 1);
  TypedEquation two = splitPairEquation(text2, equal2, 2);
  if ((one.left.text == "y" && two.left.text == "x") ||
      (one.left.text == "dy/dt" && two.left.text == "dx/dt"))
    std::swap(one, two);
  lhs1_ = one.left.text;
  rhs1_ = one.right.text;
  lhs2_ = two.left.text;
  rhs2_ = two.right.text;

  FunctionKind pairKind{};
  if (lhs1_ == "x" && lhs2_ == "y") {
    pairKind = FunctionKind::Parametric;
    first.setVariable('t', 0.0);
    second.setVariable('t', 0.0);
  } else if (lhs1_ == "dx/dt" && lhs2_ == "dy/dt") {
    pairKind = FunctionKind::DiffEqSystem;
    for (Expression* e : {&first, &second}) {
      e->setVariable('x', 0.0);
      e->setVariable('y', 0.0);
    }
  } else {
    return engineStatus::notAPair;
  }

  // Each result belongs to the typed text its side came from, also when the
  // two equations were put in order.
  int result[3] = {0, 0, 0};
  int r = first.parse(rhs1_, 0);
  result[one.typedText] = r > 0 ? typedPosition(one.right, r) : r;
  r = second.parse(rhs2_, 0);
  result[two.typedText] = r > 0 ? typedPosition(two.right, r) : r;
  errorPosition1_ = result[1];
  errorPosition2_ = result[2];
  if (errorPosition1_ > 0) return engineStatus::parseError;
  if (errorPosition2_ > 0) return engineStatus::secondParseError;
  kind_ = kindCode(pairKind);
  return kind_;
}
