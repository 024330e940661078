// CTablaNombres: the first names and surnames of one country, from which
// generated people (staff, players, coaches) get random names; and the two
// ways a first name and a surname are joined to fit a buffer.
#pragma once
#include <cstdint>
#include <functional>

#include "core/listacadenas.h"

// The country whose lists stand in for a country without lists of its own.
constexpr uint32_t kPaisNombresPorDefecto = 22;

// Joins a first name and a surname into a buffer of `tam` bytes: nothing for
// a size of 0; "first last" when both and the space fit in tam - 1
// characters; otherwise "F. last" (initial, full stop, space, surname) when
// that fits; otherwise the surname cut to tam - 1 characters. Returns the
// buffer.
char* FormatoNombre(const char* nombre, const char* apellido, char* buffer, int tam);
// The last two cases of FormatoNombre: "F. last", or the surname cut.
char* FormatoInicial(const char* nombre, const char* apellido, char* buffer, int tam);

class CTablaNombres {
public:
    CTablaNombres() = default;
    CTablaNombres(const CTablaNombres&) = delete;
    CTablaNombres& operator=(const CTablaNombres&) = delete;

    // Loads "dbdat\textos\nombres.%u" and "dbdat\textos\apellido.%u" of the
    // country. Returns the first non-zero result of the two loads
    // (CListaCadenas results), or 0.
    int Cargar(uint32_t pais);
    // Frees both lists; no name has been drawn.
    void Vaciar();

    // A first name at random (the lists of country 22 are loaded first when
    // the table has no first names); with two or more names it differs from
    // the one drawn last. "" when there are no names at all.
    const char* NombrePropioAleatorio();
    // A surname at random, in the same way.
    const char* ApellidoAleatorio();

    // A new first name and surname joined by FormatoNombre.
    char* NombreCompleto(char* buffer, int tam);
    // A new first name and surname joined by FormatoInicial.
    char* NombreAbreviado(char* buffer, int tam);
    // A new first name and a surname drawn from the whole list (it may repeat
    // the last one), joined by FormatoInicial.
    char* NombreAleatorio(char* buffer, int tam);
    // The pair drawn last, joined by FormatoInicial.
    char* NombreActual(char* buffer, int tam);

    // The three draws above.
    enum EFormaNombre { kCompleto, kAbreviado, kAleatorio };
    // A name drawn in that form that `ocupado` does not refuse (people who must not share a name):
    // the form's one draw, and when it is taken the pairs of the lists in turn after the one drawn,
    // joined the same way; the pair taken becomes the one drawn last. When `ocupado` refuses every
    // pair, the draw stays. The draws are the form's alone, so that the game's later draws (a
    // season's results) do not move with the names.
    char* NombreLibre(char* buffer, int tam, EFormaNombre forma, const std::function<bool(const char*)>& ocupado);
    // The texts drawn last; "" when none.
    const char* GetNombreActual() const { return m_Nombres.GetCadena(m_nUltimoNombre); }
    const char* GetApellidoActual() const { return m_Apellidos.GetCadena(m_nUltimoApellido); }

    const CListaCadenas& GetNombres() const { return m_Nombres; }
    const CListaCadenas& GetApellidos() const { return m_Apellidos; }

    // The indexes drawn last (-1 none), which the next draw avoids: a saved
    // game keeps them so that a loaded game draws the same names.
    int GetUltimoNombre() const { return m_nUltimoNombre; }
    int GetUltimoApellido() const { return m_nUltimoApellido; }
    // Indexes outside the lists become -1.
    void SetUltimos(int nombre, int apellido)
    {
        m_nUltimoNombre = nombre >= 0 && nombre < m_Nombres.GetNum() ? nombre : -1;
        m_nUltimoApellido = apellido >= 0 && apellido < m_Apellidos.GetNum() ? apellido : -1;
    }

private:
    // An index of `lista` at random, other than `ultimo` when the list has two
    // or more texts; -1 for an empty list.
    static int Sortear(const CListaCadenas& lista, int ultimo);
    void AsegurarListas();

    CListaCadenas m_Nombres;        // first names
    CListaCadenas m_Apellidos;      // surnames
    int m_nUltimoNombre = -1;       // index of the first name drawn last, -1 none
    int m_nUltimoApellido = -1;     // index of the surname drawn last, -1 none
};
