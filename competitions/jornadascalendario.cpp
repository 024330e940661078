// The matchday queries of a calendar of match records and their dates.
#include "competitions/jornadascalendario.h"

// Answers matchday questions by index arithmetic over records laid end to end. JornadaDeFecha
// compares a date with the closing day FinDeJornada works out for each matchday, and
// UltimaJornadaJugada stops at the first matchday JornadaCompleta rejects.
CNXDate CJornadasCalendario::FinDeJornada(int jornada) const
{
    CNXDate ultima;
    if (jornada < 0 || jornada >= jornadas || porJornada <= 0)
        return ultima;
    bool fechada = false;
    for (int j = 0; j < porJornada; ++j) {
        const int k = jornada * porJornada + j;
        if (k >= fechas.GetNum())
            break;
        const CNXDate& d = fechas[k];
        if (!vaciasCuentan && d.GetYear() == 0)
            continue;
        // The first accepted date is taken whatever ultima holds; after that a later one must beat
        // it, so the matches need no date order.
        if (!fechada || ultima < d)
            ultima = d;
        fechada = true;
    }
    if (fechada)
        ultima.DiaSiguiente();
    return ultima;
}

int CJornadasCalendario::JornadaDeFecha(const CNXDate& fecha) const
{
    for (int i = 0; i < jornadas; ++i)
        if (fecha < FinDeJornada(i))
            return i;
    return jornadas - 1;
}

bool CJornadasCalendario::JornadaCompleta(int jornada) const
{
    if (jornada < 0 || jornada >= jornadas)
        return false;
    for (int j = 0; j < porJornada; ++j) {
        const int k = jornada * porJornada + j;
        // Slots past the end of the record list do not count as unplayed.
        if (k < partidos.GetNum() && !partidos[k].m_bJugado)
            return false;
    }
    return true;
}

int CJornadasCalendario::UltimaJornadaJugada() const
{
    for (int i = 0; i < jornadas; ++i)
        if (!JornadaCompleta(i))
            return i - 1;
    return jornadas - 1;
}
