#pragma once

// The parser table, shared with the test that holds the compiled evaluators
// to the plain machine on every formula it accepts.

struct ParserCase {
  const char* text;
  int result = 0;              // what parse() returns: 0, -1 or the refusal's position
  const char* tokens = nullptr;  // the token list, when the row checks it
  const char* letters = "xy";  // declared before the parse
  int mode = 0;                // 1: linear mode
};

inline const ParserCase parserCases[] = {
    // Implicit products
    {"2sin x", 0, "2 * sin ( x )"},
    {"x sin x", 0, "x * sin ( x )"},
    {"xsinx", 0, "x * sin ( x )"},
    {"2xy", 0, "2 * x * y"},
    {"2 3", 0, "2 * 3"},
    {"2\t3", 0, "2 * 3"},
    {"x2", 0, "x * 2"},
    {"2(3)", 0, "2 * ( 3 )"},
    {"(x)(y)", 0, "( x ) * ( y )"},
    {"x(y)", 0, "x * ( y )"},
    {"3!(2)", 0, "3 ! * ( 2 )"},
    {"pix", 0, "pi * x"},
    {"2pi", 0, "2 * pi"},
    {"ex", 0, "e * x"},
    {"e^x", 0, "e ^ x"},
    {"p i", 0, "p * i", "pi"},
    {"pi", 0, "pi", "pi"},

    // Unary minus
    {"-x^2", 0, "_ x ^ 2"},
    {"--x", 0, "_ _ x"},
    {"2^-x", 0, "2 ^ _ x"},
    {"-(x)", 0, "_ ( x )"},
    {"x!-1", 0, "x ! - 1"},
    {"-*x", 2},
    {"x_1", 2},

    // Absolute bars
    {"|x|y", 0, "abs ( x ) * y"},
    {"|x||y|", 0, "abs ( x ) * abs ( y )"},
    {"||x||", 0, "abs ( abs ( x ) )"},
    {"|-x|", 0, "abs ( _ x )"},
    {"|x!|", 0, "abs ( x ! )"},
    {"|x|!", 0, "abs ( x ) !"},
    {"2|x|", 0, "2 * abs ( x )"},
    {"|sin x|", 0, "abs ( sin ( x ) )"},
    {"x|", 3},
    {"|x|y|", 6},
    {"(|x)|", 4},
    {"|(x|)", 4},

    // Factorial
    {"3!", 0, "3 !"},
    {"x!!", 0, "x ! !"},
    {"3!x", 0, "3 ! * x"},
    {"x!(2)", 0, "x ! * ( 2 )"},
    {"!3", 1},
    {"2+!3", 3},
    {"(!2)", 2},

    // Floor brackets
    {"[[x]]", 0, "floor ( floor ( x ) )"},
    {"[x](y)", 0, "floor ( x ) * ( y )"},
    {"2[x]", 0, "2 * floor ( x )"},
    {"[sin x]", 0, "floor ( sin ( x ) )"},
    {"sin x[y]", 0, "sin ( x * floor ( y ) )"},
    {"sin [cos x] - 1", 0, "sin ( floor ( cos ( x ) ) ) - 1"},
    {"[x", 3},
    {"x]", 2},
    {"[]", 2},
    {"[sin]", 5},
    {"[sin cos x]", 11},
    {"[(x]", 4},

    // Implicit function arguments
    {"sin x y", 0, "sin ( x * y )"},
    {"sin x cos x", 0, "sin ( x ) * cos ( x )"},
    {"sin cos x", 0, "sin ( cos ( x ) )"},
    {"sin x^2", 0, "sin ( x ) ^ 2"},
    {"sin 2x^2", 0, "sin ( 2 * x ) ^ 2"},
    {"sin -x", 0, "sin ( _ x )"},
    {"sin x - 1", 0, "sin ( x ) - 1"},
    {"sin x/cos x", 0, "sin ( x ) / cos ( x )"},
    {"sin x!", 0, "sin ( x ! )"},
    // A minus after "!" does not end the argument, unlike "+".
    {"sin x!-1", 0, "sin ( x ! - 1 )"},
    {"sin x!+1", 0, "sin ( x ! ) + 1"},
    {"(sin x)", 0, "( sin ( x ) )"},
    {"sin(x)(y)", 0, "sin ( x ) * ( y )"},
    {"sin", 4},
    {"2+sin", 6},
    {"sin+x", 4},
    {"sin^2 x", 4},
    {"2 sin", 6},
    {"sin()", 5},

    // Function names
    {"asinh x", 0, "asinh ( x )"},
    {"sqrtx", 0, "sqrt ( x )"},
    {"sqr x", 0, "sqr ( x )"},
    {"exp x", 0, "exp ( x )"},
    {"expx", 0, "exp ( x )"},
    {"ln x", 0, "ln ( x )"},
    {"SIN X", 0, "sin ( x )"},
    {"cotan", 0, "cot ( a * n )", "an"},
    {"sint", 0, "sin ( t )", "t"},
    {"acoth(x)", 0, "acoth ( x )"},

    // Numerals, constants and the degree suffix
    {"1e3", 0, "1000"},
    {"1e", 0, "1 * e"},
    {"1e-3x", 0, "0.001 * x"},
    {"2e-x", 0, "2 * e - x"},
    {"1.e2", 0, "100"},
    {"2.", 0, "2"},
    {"30d", 0, "0.5235987755982988"},
    {"2e3d", 0, "34.90658503988659"},
    {"1e999", 0, "inf"},
    {"2e+", 4},
    {"1.5e2.3", 6},
    {".5", 1},
    {"2*.5", 3},
    {"x.5", 2},

    // Parentheses, operators and the other characters
    {"x=2", 0, "x = 2"},
    {"()", 2},
    {"(x", 3},
    {"x)", 2},
    {"+2", 1},
    {"*2", 1},
    {")", 1},
    {"=2", 1},
    {"2#3", 2},
    {"x==2", 3},
    {"2**3", 3},
    {"x^^2", 3},
    {"(*2)", 2},
    {"2,5", 2},
    {"2+", 3},
    {"2^", 3},
    {"x=", 3},
    {"-", 2},

    // Letters
    {"a", 1},
    {"2a", 2},
    {"x+q", 3},
    {"e", 0, "e", ""},
    {"e", 0, "e", "e"},

    // Blank texts
    {"", -1},
    {"   ", -1},
    {"\t\n", -1},

    // A binary operator directly before a closing bracket would lack its
    // right operand: refused at the bracket, as "2+" is at the end.
    {"(2+)", 4},
    {"(2-)", 4},
    {"(2*)", 4},
    {"(-)", 3},
    {"(2*3-)", 6},
    {"5*(2-)", 6},
    {"[2+]", 4},
    {"[sin x+]", 8},
    {"sin -", 6},
    {"(sin -)", 7},
    {"sin -+x", 6},
    {"sin -cos x", 6},

    // A second point in a numeral would drop the digits after it.
    {"1.2.3", 4},
    {"1.2.3e5", 4},
    {"1..2", 3},
    {"x+0.5.", 6},

    // UTF-8 from the window: a byte of 128 or more belongs to no class.
    {"x\xc2\xb2", 2},          // x²
    {"\xcf\x80", 1},           // π
    {"2\xc2\xb7x", 2},         // 2·x
    {"2 \xe2\x88\x92 x", 3},   // 2 − x
    {"sin \xff", 5},

    // Linear mode
    {"2x+3y-1", 0, "2 * x + 3 * y - 1", "xy", 1},
    {"x-(y)", 0, "x - ( y )", "xy", 1},
    {"x*y", 3, nullptr, "xy", 1},
    {"x^2", 2, nullptr, "xy", 1},
    {"2^x", 3, nullptr, "xy", 1},
    {"sin x", 5, nullptr, "xy", 1},
    {"x!", 2, nullptr, "xy", 1},
    {"3!+x", 0, "3 ! + x", "xy", 1},
    {"x(y)", 3, nullptr, "xy", 1},
    {"1/x", 3, nullptr, "xy", 1},
    {"2^-x", 4, nullptr, "xy", 1},
    {"|x|", 2, nullptr, "xy", 1},
};
