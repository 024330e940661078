// CLesion: kinds, lengths, draws, treatment, weekly countdown and stream form of an injury.
#include "core/lesion.h"

#include "core/formato.h"
#include "core/tramofijo.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_lesion.h"

// Each draw of 1 lengthens the base time, so a kind's range follows from its formula: kind 6 lasts
// 5 to 8 weeks.
int SemanasTipoLesion(int tipo, int a, int b, int c, int d, int totalAnterior)
{
    switch (tipo) {
    case 0: case 1: case 2: case 8:
        return 1 + b;
    case 3:
        return 1;
    case 4: case 7: case 10:
        return 2 + b;
    case 5:
        return 3 + b;
    case 6:
        return 5 + b + c + d;
    case 9:
        return 2;
    case 11:
        return 3 + b + c;
    case 12:
        return 2 * (9 + b + c);
    case 13:
        return 6 + b + c;
    case 14:
        // Here b and c count double and d once: b = 1, c = 0, d = 1 give 8 weeks.
        return 2 * (b + c) + d + 5;
    case 15:
        return 2 * (b + c) + d + 25;
    case 16:
        // The only kind that uses a; it runs from 20 to 28 weeks.
        return 2 * (10 + a + b + c + d);
    case 17:
        return 2 * (20 + b + c) + d;
    default:
        return totalAnterior;
    }
}

int TipoLesionPorSorteo(int r, bool conEnfermedades)
{
    // The illness table replaces only draws 19 to 44; the others fall through to the common table,
    // where 69 to 73 also change. Kinds 2 and 3 can come only from this band.
    if (conEnfermedades && r >= 19 && r <= 44) {
        if (r == 19)
            return 1;
        if (r <= 24)
            return 2;
        if (r <= 34)
            return 3;
        return 4;
    }
    // Each limit is the last draw of its kind, so the gap to the one before is its chance in 100:
    // 19 for kind 0, 11 for kind 1.
    if (r <= 18) return 0;
    if (r <= 29) return 1;
    if (r <= 44) return 4;
    if (r <= 52) return 5;
    if (r <= 60) return 6;
    if (r <= 68) return 7;
    if (r <= 73) return conEnfermedades ? 0 : 8;
    if (r == 74) return 9;
    if (r <= 79) return 10;
    if (r <= 84) return 11;
    if (r <= 86) return 12;
    if (r <= 91) return 13;
    if (r <= 96) return 14;
    if (r == 97) return 15;
    if (r == 98) return 16;
    return 17;
}

void CLesion::SetTipo(int tipo)
{
    m_nTipo = static_cast<uint8_t>(tipo);
    // The four draws are made every time, in this order, whatever the kind uses.
    const int a = Azar(100) < 75 ? 1 : 0;
    const int b = Azar(100) < 50 ? 1 : 0;
    const int c = Azar(100) < 25 ? 1 : 0;
    const int d = Azar(100) < 12 ? 1 : 0;
    // The old total is passed in before being overwritten, which lets an unknown kind keep it.
    m_nTotal = static_cast<uint8_t>(SemanasTipoLesion(tipo, a, b, c, d, m_nTotal));
    m_nSemanas = m_nTotal;
    m_nNivelMedico = 0;
}

void CLesion::GenerarTipo()
{
    SetTipo(TipoLesionPorSorteo(static_cast<int>(Azar(100)), false));
}

void CLesion::GenerarTipoConEnfermedades()
{
    SetTipo(TipoLesionPorSorteo(static_cast<int>(Azar(100)), true));
}

void CLesion::AplicarNivelMedico(int nivel)
{
    if (nivel < 0)
        nivel = 0;
    if (nivel > kNivelMedicoMaximo)
        nivel = kNivelMedicoMaximo;
    m_nNivelMedico = static_cast<uint8_t>(nivel);
    // Working from the total keeps repeated treatments from compounding: 8 weeks at level 5 give 8
    // * 15 / 20 = 6. Level 10 halves at most, so at least one week remains.
    if (m_nTotal > 1 && nivel > 0)
        m_nSemanas = static_cast<uint8_t>(m_nTotal * (20 - nivel) / 20);
    else
        m_nSemanas = m_nTotal;
}

const char* CLesion::GetNombre() const
{
    if (m_nTipo >= kNumTipos)
        return "XXXX";
    return tx_lesion::Texto_NombreLesion[m_nTipo];
}

void CLesion::AvanzarSemana()
{
    if (m_nSemanas == 0)
        return;
    if (m_nSemanas == 1) {
        Limpiar();
        return;
    }
    --m_nSemanas;
    // The guard keeps an unsigned total of 0 from wrapping to 255.
    if (m_nTotal > 0)
        --m_nTotal;
}

void CLesion::Escribir(CNXOutputStream& f) const
{
    EscribirEnTramo<4>(f, [this](auto& tramo) { Poner(tramo); });
}

void CLesion::Leer(CNXInputStream& f)
{
    uint8_t semanas = 0;
    f.ReadOrThrow(semanas);
    if (semanas == 0) {
        Limpiar();
        return;
    }
    // The fields go into a temporary first, so a read that throws midway leaves this record as it
    // was.
    CLesion leida;
    leida.m_nSemanas = semanas;
    f.ReadOrThrow(leida.m_nTotal);
    f.ReadOrThrow(leida.m_nTipo);
    f.ReadOrThrow(leida.m_nNivelMedico);
    *this = leida;
}
