// SumaDe: the total of one figure over a list's entries, the club's weekly and seasonal accounts'
// common step.
#pragma once
#include <functional>

// The sum in T of `valor(e)` (a function or a member pointer) over the entries e of `lista`, in
// their order; with `cuenta`, over those that it takes alone.
template <class T, class Lista, class Valor, class Cuenta>
T SumaDe(const Lista& lista, Valor valor, Cuenta cuenta)
{
    T t{};
    for (const auto& e : lista)
        if (std::invoke(cuenta, e))
            t += std::invoke(valor, e);
    return t;
}

template <class T, class Lista, class Valor>
T SumaDe(const Lista& lista, Valor valor)
{
    return SumaDe<T>(lista, valor, [](const auto&) { return true; });
}
