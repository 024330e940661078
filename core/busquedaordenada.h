// Binary search over the first n places of a list kept in ascending order of a key, and the
// place where a condition starts to hold over such a list.
#pragma once

// The index of the place whose key equals `clave`, or -(place where it would be inserted) - 1.
// `claveEn(i)` gives the key of place i; places 0..n-1 must be in ascending order of it.
template <class K, class FnClave>
int BuscarOrdenado(int n, K clave, FnClave claveEn)
{
    int bajo = 0;
    int alto = n - 1;
    while (bajo <= alto) {
        const int medio = (bajo + alto) / 2;
        const K otro = claveEn(medio);
        if (otro == clave)
            return medio;
        if (otro < clave)
            bajo = medio + 1;
        else
            alto = medio - 1;
    }
    return -bajo - 1;
}

// The first place of 0..n-1 where `cumple(i)` holds, n when it holds at none: for a condition that
// fails at every place before some point and holds from it on (a key at least or above a value, in a
// list in ascending order of the key), the point itself, as where an entry goes to keep the order.
template <class FnCumple>
int PrimeroQueCumple(int n, FnCumple cumple)
{
    int bajo = 0;
    int alto = n;
    while (bajo < alto) {
        const int medio = (bajo + alto) / 2;
        if (cumple(medio))
            alto = medio;
        else
            bajo = medio + 1;
    }
    return bajo;
}
