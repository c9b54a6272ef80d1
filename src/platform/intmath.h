#pragma once

// Ceil(a / b) for b > 0, exact in integers for either sign of a.
constexpr int ceilDiv(int a, int b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}
