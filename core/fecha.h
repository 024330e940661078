// CNXDate: the calendar date of the game (day arithmetic, weekdays, names,
// text and stream forms) and the key-name table of the option screens.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

class CNXInputStream;
class CNXOutputStream;

// A four-byte date {year, day, month}. The same layout holds an interval
// {years, days, months}. Day arithmetic does not validate; only the weekday
// operations test validity.
class CNXDate {
public:
    int16_t m_nAno = 0;  // year, e.g. 2000; valid when above 0
    int8_t m_nDia = 0;   // day of the month, 1..31
    int8_t m_nMes = 0;   // month, 1..12

    CNXDate() = default;
    constexpr CNXDate(int dia, int mes, int ano)
        : m_nAno(static_cast<int16_t>(ano)), m_nDia(static_cast<int8_t>(dia)), m_nMes(static_cast<int8_t>(mes))
    {
    }

    // The zero date (all fields 0), earlier than every real date.
    void Clear() { *this = CNXDate(); }
    int GetDay() const { return m_nDia; }
    int GetMonth() const { return m_nMes; }
    int GetYear() const { return m_nAno; }

    // The four bytes as one word: two dates are the same day exactly when
    // their words are equal.
    uint32_t Palabra() const
    {
        uint32_t palabra;
        std::memcpy(&palabra, this, sizeof palabra);
        return palabra;
    }
    bool operator==(const CNXDate& otra) const { return Palabra() == otra.Palabra(); }
    bool operator!=(const CNXDate& otra) const { return !(*this == otra); }
    // Earlier: by year, then month, then day (signed compares).
    bool operator<(const CNXDate& otra) const
    {
        if (m_nAno != otra.m_nAno)
            return m_nAno < otra.m_nAno;
        if (m_nMes != otra.m_nMes)
            return m_nMes < otra.m_nMes;
        return m_nDia < otra.m_nDia;
    }

    static bool EsBisiesto(int ano);
    bool EsValida() const;
    int16_t DiasMes() const;  // days of this date's month (February by leap year)

    // Weekday 0 (Monday) to 6 (Sunday); 7 for an invalid date.
    int DiaSemana() const;
    bool EsInicioSemana() const { return DiaSemana() == 0; }
    bool EsLunes() const { return DiaSemana() == 0; }
    bool EsFinSemana() const { return DiaSemana() == 6; }
    bool EsDomingo() const { return DiaSemana() == 6; }

    // Serial day number: 1 January of year 1 is day 1.
    int NumeroDia() const;
    // The date of a serial day number of 1 or more (the inverse of NumeroDia).
    static CNXDate DesdeNumeroDia(int numero);

    // Each of these changes this date and returns the new value.
    CNXDate DiaSiguiente();
    CNXDate DiaAnterior();
    CNXDate SumarDias(int n);
    CNXDate SumarMeses(int n);  // the day is kept, also where the month is shorter
    CNXDate SumarAnos(int n);
    CNXDate SumarIntervalo(const CNXDate& intervalo);  // years, then months, then days
    CNXDate RestarIntervalo(const CNXDate& intervalo);
    // On an interval: the interval with every component negated.
    CNXDate Negar() const;

    // Whole years from the other date to this one (ages).
    int16_t DiferenciaAnos(const CNXDate& otra) const;

    // Names in the current language; the empty text where the date has none
    // (invalid date, or a month outside 1..12).
    const char* NombreDiaSemana() const;
    const char* NombreMes() const;
    // Copies the name with its NUL when its length is at most `capacidad`
    // characters (the buffer holds capacidad + 1 bytes); otherwise copies
    // nothing and returns null. A date without a name copies nothing.
    char* CopiarNombreDiaSemana(char* buffer, std::size_t capacidad) const;
    char* CopiarNombreMes(char* buffer, std::size_t capacidad) const;

    // The long text "%d de %s, %d" (day, month name, year), cut to size - 1
    // characters and terminated; the number of characters written. A size
    // of 0 writes nothing.
    int Formatear(char* buffer, std::size_t tamano) const;
    // The same with the weekday first, in the language's layout ("Domingo 10 Septiembre 2000",
    // "Sonntag, 10. September 2000"), cut and terminated alike.
    int FormatearConDia(char* buffer, std::size_t tamano) const;
    // The short text of the language (TX_FECHACORTA: "5/3/2001", "5.3.2001"), cut to size - 1
    // characters and terminated; returns the buffer (a size of 0 writes nothing).
    char* FormatearCorto(char* buffer, std::size_t tamano) const;

    // Stream form: u8 day, u8 month, u16 year (little-endian). Both throw the
    // integer -1 when the stream is not open or the transfer is short; a
    // failed read leaves the date unchanged.
    void Escribir(CNXOutputStream& flujo) const;
    void Leer(CNXInputStream& flujo);
};

static_assert(sizeof(CNXDate) == 4, "a date is four bytes");

// The date of a new game context: 1 January 2000.
inline CNXDate FechaInicial() { return CNXDate(1, 1, 2000); }

// Key caption of a keyboard scan code (Spanish layout): the low seven bits are
// looked up in the table of codes 1 to 83, so an extended key gives the name
// of its base key; null for a code not in the table.
const char* NombreTecla(uint32_t codigo);
