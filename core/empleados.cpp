// CEmpleado and CEmpleados: staff members, their wages and effects, and the
// staff market.
#include "core/empleados.h"

#include <cstring>
#include <utility>

#include "core/aviso.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listamanagers.h"
#include "core/nombres.h"
#include "platform/lienzo/flujo.h"

// Keeps staff members that own their name text, prices them by kind and level, and fills, loads
// and saves the market of candidates built from them. GenerarMercado draws a country, a level and
// a name for each candidate and has NombreEmpleadoEnUso turn down names already taken;
// SetNombreNivel then stores the result and draws the wage through CalcularSueldo, so the kind
// must be set before that call. The streams carry the wage itself, so loading draws nothing anew.
// The name search and the market size depend on the managers and the market held in
// CContextoJuego.
CEmpleado::CEmpleado(const CEmpleado& otro)
    : m_nTipo(otro.m_nTipo), m_nNivel(otro.m_nNivel), m_nSueldo(otro.m_nSueldo),
      m_pszNombre(DuplicarTexto(otro.m_pszNombre, -1))
{
}

CEmpleado::CEmpleado(CEmpleado&& otro) noexcept
    : m_nTipo(otro.m_nTipo), m_nNivel(otro.m_nNivel), m_nSueldo(otro.m_nSueldo),
      m_pszNombre(std::exchange(otro.m_pszNombre, nullptr))
{
}

CEmpleado& CEmpleado::operator=(const CEmpleado& otro)
{
    if (this != &otro) {
        // The copy is made before the old name is freed, so an allocation that throws leaves this
        // member as it was.
        char* nombre = DuplicarTexto(otro.m_pszNombre, -1);
        delete[] m_pszNombre;
        m_pszNombre = nombre;
        m_nTipo = otro.m_nTipo;
        m_nNivel = otro.m_nNivel;
        m_nSueldo = otro.m_nSueldo;
    }
    return *this;
}

CEmpleado& CEmpleado::operator=(CEmpleado&& otro) noexcept
{
    // Moving a member onto itself must do nothing: the name is freed first, and the exchange would
    // then hand back the freed pointer.
    if (this != &otro) {
        delete[] m_pszNombre;
        m_pszNombre = std::exchange(otro.m_pszNombre, nullptr);
        m_nTipo = otro.m_nTipo;
        m_nNivel = otro.m_nNivel;
        m_nSueldo = otro.m_nSueldo;
    }
    return *this;
}

void CEmpleado::Liberar()
{
    delete[] m_pszNombre;
    m_pszNombre = nullptr;
    m_nNivel = 0;
    m_nSueldo = 0;
}

void CEmpleado::SetNombre(const char* nombre)
{
    // Copied before the old name goes, so the argument may point into this member's own name.
    char* copia = DuplicarTexto(nombre, -1);
    delete[] m_pszNombre;
    m_pszNombre = copia;
}

void CEmpleado::SetNombreNivel(const char* nombre, int nivel)
{
    SetNombre(nombre);
    // The level is limited while still an int; narrowed first, 256 would become 0 instead of 10.
    if (nivel < 0)
        nivel = 0;
    m_nNivel = static_cast<uint8_t>(nivel > kNivelMaximo ? kNivelMaximo : nivel);
    CalcularSueldo();
}

namespace {

// One wage cell: base + Azar(rango) (rango 0: the base alone).
struct CSueldo {
    uint16_t m_nBase;
    uint16_t m_nRango;
};

// Wages by level 0..10 (levels 0 and 1 share a row) for the wage columns:
// 0 coaches and doctor, 1 psychologist, 2 observer, 3 technical secretary,
// 4 youth coach and scout, 5 groundsman.
constexpr CSueldo kSueldos[10][6] = {
    {{1, 2}, {1, 2}, {1, 2}, {3, 0}, {1, 2}, {1, 0}},        // 0, 1
    {{3, 2}, {3, 0}, {3, 0}, {4, 0}, {3, 3}, {1, 0}},        // 2
    {{5, 2}, {4, 2}, {4, 2}, {5, 3}, {6, 2}, {2, 0}},        // 3
    {{7, 3}, {6, 0}, {6, 2}, {8, 5}, {8, 3}, {2, 0}},        // 4
    {{10, 5}, {7, 2}, {8, 2}, {13, 4}, {11, 5}, {2, 0}},     // 5
    {{15, 6}, {10, 0}, {10, 3}, {17, 4}, {16, 5}, {2, 0}},   // 6
    {{21, 5}, {10, 2}, {13, 2}, {21, 10}, {21, 5}, {3, 0}},  // 7
    {{26, 5}, {12, 2}, {15, 2}, {31, 10}, {26, 5}, {3, 0}},  // 8
    {{31, 12}, {14, 2}, {17, 3}, {41, 10}, {31, 5}, {4, 0}}, // 9
    {{43, 13}, {16, 3}, {20, 3}, {51, 10}, {36, 5}, {4, 0}}, // 10 and above
};

// An empty kind would land in column 0 with the coaches, so CalcularSueldo turns it away before
// asking.
int ColumnaSueldo(int tipo)
{
    switch (tipo) {
    case 5: return 1;
    case 6: return 2;
    case 7: return 3;
    case 8:
    case 9: return 4;
    case 10: return 5;
    default: return 0;  // 0..4
    }
}

}  // namespace

void CEmpleado::CalcularSueldo()
{
    if (m_nTipo >= kVacio) {
        m_nSueldo = 0;
        return;
    }
    // Levels 0 and 1 take row 0, levels 2 to 9 take row level - 1, and 10 or more take row 9. A
    // member of kind 7 at level 8 gets row 7, column 3, {31, 10}: a wage of 31 + Azar(10).
    const int fila = m_nNivel <= 1 ? 0 : (m_nNivel >= 10 ? 9 : m_nNivel - 1);
    const CSueldo& s = kSueldos[fila][ColumnaSueldo(m_nTipo)];
    // A range of 0 skips Azar, so a groundsman's wage uses up no draw.
    m_nSueldo = static_cast<uint16_t>(s.m_nBase + (s.m_nRango ? Azar(s.m_nRango) : 0));
}

uint32_t CEmpleado::GetEfecto() const
{
    if (m_nTipo >= kVacio)
        return 0;
    // Levels 0..2, 3..4, 5..6, 7..8 and 9 up form the five bands. A groundsman at level 5 is in
    // band 2 and gives 100; a psychologist at level 7 is in band 3 and gives 14.
    const int banda = m_nNivel <= 2 ? 0 : m_nNivel <= 4 ? 1 : m_nNivel <= 6 ? 2 : m_nNivel <= 8 ? 3 : 4;
    static constexpr uint32_t kEntrenadores[5] = {1, 2, 3, 4, 5};
    static constexpr uint32_t kPsicologo[5] = {2, 6, 10, 14, 18};
    static constexpr uint32_t kJuveniles[5] = {1, 2, 2, 3, 4};
    static constexpr uint32_t kJardinero[5] = {70, 90, 100, 115, 255};
    switch (m_nTipo) {
    case 5: return kPsicologo[banda];
    case 8: return kJuveniles[banda];
    case 10: return kJardinero[banda];
    case 6:
    case 7:
    case 9: return kSinEfecto;
    default: return kEntrenadores[banda];  // 0..4
    }
}

bool CEmpleado::Leer(CNXInputStream& f)
{
    const int32_t inicio = f.GetPosition();
    try {
        uint8_t tipo = 0, nivel = 0;
        uint16_t sueldo = 0;
        char nombre[kTamNombreLeido];
        f.ReadOrThrow(tipo);
        f.DecodeOrThrow(nombre, kTamNombreLeido);
        f.ReadOrThrow(nivel);
        f.ReadOrThrow(sueldo);
        // The member changes only once the whole record has been read; a failed read puts the
        // stream back at the record's start.
        SetNombre(nombre);
        m_nTipo = tipo;
        m_nNivel = nivel;
        m_nSueldo = sueldo;
    } catch (int) {
        f.Seek(inicio);
        return false;
    }
    return true;
}

bool CEmpleado::Escribir(CNXOutputStream& f) const
{
    const int32_t inicio = f.GetPosition();
    try {
        f.WriteOrThrow(m_nTipo);
        // A member without a name is written as an empty text, so the record still has the four
        // fields Leer expects.
        f.EncodeOrThrow(m_pszNombre ? m_pszNombre : "");
        f.WriteOrThrow(m_nNivel);
        f.WriteOrThrow(m_nSueldo);
    } catch (int) {
        f.Seek(inicio);
        return false;
    }
    return true;
}

void CEmpleados::Vaciar()
{
    for (CListaEmpleados& lista : *this) {
        for (CEmpleado& empleado : lista)
            empleado.Liberar();
        lista.RemoveAll();
    }
    RemoveAll();
}

bool NombreEmpleadoEnUso(const char* nombre)
{
    if (!nombre || !*nombre)
        return false;
    // Tolerates a null member and one without a name; the comparison is exact, so upper and lower
    // case differ.
    auto igual = [nombre](const CEmpleado* e) { return e && e->m_pszNombre && std::strcmp(e->m_pszNombre, nombre) == 0; };
    if (const CListaManagers* managers = CContextoJuego::m_pListaManagers)
        for (int m = 0; m < managers->GetNum(); ++m)
            if (const CEquipo* club = managers->EquipoDe(m))
                for (int k = 0; k < CEmpleados::kNumTipos; ++k)
                    if (igual(club->GetEmpleado(k)))
                        return true;
    if (const CEmpleados* mercado = CContextoJuego::m_pMercadoEmpleados)
        for (const CListaEmpleados& lista : *mercado)
            for (const CEmpleado& e : lista)
                if (igual(&e))
                    return true;
    return false;
}

void CEmpleados::GenerarMercado()
{
    // The value 22 fills three of the seven places, so it comes up three times as often as each of
    // the others.
    static constexpr uint8_t kPaises[7] = {30, 36, 24, 2, 22, 22, 22};
    const int managers = CContextoJuego::m_pListaManagers ? CContextoJuego::m_pListaManagers->GetNum() : 0;
    // Three managers give 5 candidates per kind, 55 in all; with no manager list there are still 2
    // per kind.
    const int n = managers + 2;
    SetSize(kNumTipos);
    for (CListaEmpleados& lista : *this) {
        // When the lists shrink, the entries past the new size give up their names before SetSize
        // drops them.
        for (int i = n; i < lista.GetNum(); ++i)
            lista[i].Liberar();
        lista.SetSize(n);
    }
    for (int k = 0; k < kNumTipos; ++k) {
        for (int i = 0; i < n; ++i) {
            const uint8_t pais = kPaises[Azar(7)];
            const int nivel = 2 + static_cast<int>(Azar(9));
            // Unlike the candidates drawn before it this week and every club's staff (last week's
            // candidates still in the lists are passed over too).
            auto ocupado = [&](const char* nombre) {
                if (NombreEmpleadoEnUso(nombre))
                    return true;
                // Earlier kinds are compared in full, the current one only up to the candidate
                // being drawn: for k = 2, i = 1 that is lists 0 and 1 and entry 0 of list 2. This
                // covers a market that is not the one in the context.
                for (int kk = 0; kk <= k; ++kk)
                    for (int ii = 0; ii < (kk < k ? n : i); ++ii)
                        if (const char* otro = (*this)[kk][ii].m_pszNombre; otro && std::strcmp(otro, nombre) == 0)
                            return true;
                return false;
            };
            // Starts empty, so without a name table for the country the candidate is still made,
            // with an empty name.
            char nombre[kTamTexto] = "";
            if (CContextoJuego::m_pListaPaises)
                if (CTablaNombres* tabla = CContextoJuego::m_pListaPaises->GetTabla(pais))
                    tabla->NombreLibre(nombre, kTamTexto, CTablaNombres::kAbreviado, ocupado);
            CEmpleado& e = (*this)[k][i];
            // Set first, because SetNombreNivel draws the wage from the kind.
            e.m_nTipo = static_cast<uint8_t>(k);
            e.SetNombreNivel(nombre, nivel);
        }
    }
}

bool CEmpleados::Leer(CNXInputStream& f)
{
    Vaciar();
    SetSize(kNumTipos);
    for (int k = 0; k < kNumTipos; ++k) {
        uint32_t n = 0;
        if (f.Read(n) != 4)
            return false;
        for (uint32_t i = 0; i < n; ++i) {
            CEmpleado e;
            // The failing member is dropped, and the kinds after it keep empty lists.
            if (!e.Leer(f))
                return false;
            (*this)[k].Anadir(std::move(e));
        }
    }
    return !f.HasError();
}

bool CEmpleados::Escribir(CNXOutputStream& f) const
{
    for (int k = 0; k < kNumTipos; ++k) {
        // A market that was never filled has no lists and writes eleven zero counts, which Leer
        // accepts.
        const uint32_t n = k < GetNum() ? static_cast<uint32_t>((*this)[k].GetNum()) : 0;
        if (f.Write(n) != 4)
            return false;
        for (uint32_t i = 0; i < n; ++i)
            if (!(*this)[k][static_cast<int>(i)].Escribir(f))
                return false;
    }
    return !f.HasError();
}
