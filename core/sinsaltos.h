// Small arithmetic that the per-player passes of a match take without a jump: a player's values
// sit on either side of their bounds from one player to the next, so a jump on them is as often
// mispredicted as not.
#pragma once

// v within minimo..maximo (minimo <= maximo).
inline int AcotarSinSalto(int v, int minimo, int maximo)
{
    v += (minimo - v) & -static_cast<int>(v < minimo);
    v += (maximo - v) & -static_cast<int>(v > maximo);
    return v;
}
