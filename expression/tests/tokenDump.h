#pragma once

// Token lists written item by item, the way the parser tables expect them:
// "2 * sin ( x )", with e and pi by name and "_" for the unary minus.

#include <sstream>
#include <string>
#include <vector>

#include "expression/token.h"
#include "platform/numberText.h"

inline std::string tokenDump(const std::vector<Token>& tokens) {
  std::ostringstream out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0) out << ' ';
    const Token& token = tokens[i];
    if (token.kind == numberToken && token.number == 2.718281828459045)
      out << "e";
    else if (token.kind == numberToken && token.number == 3.141592653589793)
      out << "pi";
    else if (token.kind == numberToken)
      out << platform::formatShortest(token.number);
    else
      out << token;
  }
  return out.str();
}
