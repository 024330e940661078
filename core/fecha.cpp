// CNXDate: day arithmetic, weekdays, serial days, names and the text form.
#include "core/fecha.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/lienzo/flujo.h"
#include "texts/tx_MIXED.h"
#include "core/formato.h"
#include "texts/tx_nxdate.h"

namespace {
constexpr int16_t kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days before month m as if February had 30 days (0, 31, 61, 92, ...).
int DiasAntesDeMes(int m)
{
    return (3057 * m - 3007) / 100;
}

// Days of the years 1 to a.
int DiasHastaAno(int a)
{
    return 365 * a + a / 4 - a / 100 + a / 400;
}

// Weekday names, Monday first, and month names, January first, of the
// current language.
const char* TextoDiaSemana(int dia)
{
    return tx_MIXED::TX_DIASM[dia];
}

const char* TextoMes(int mes)
{
    return tx_nxdate::mesesm[mes];
}

// The month as the long forms write it after the day (with its preposition where the language
// joins them with one that changes before a vowel: "3 de gener", "3 d'abril").
const char* TextoMesFecha(int mes)
{
    const char* texto = tx_nxdate::mesesfecha[mes];
    return texto && *texto ? texto : TextoMes(mes);
}

// The month of a date for the long forms, "" for a month that does not exist.
const char* MesFecha(int mes)
{
    return mes >= 1 && mes <= 12 ? TextoMesFecha(mes - 1) : "";
}

// The month as the date with its weekday writes it (Spanish writes it in lower case there, where
// its long form keeps the capital); the long form's month where the language has no own text.
const char* MesFechaConDia(int mes)
{
    if (mes < 1 || mes > 12)
        return "";
    const char* texto = tx_nxdate::mesesfechadia[mes - 1];
    return texto && *texto ? texto : MesFecha(mes);
}

// The day of the month as the long forms write it: the first in the language's own way ("1er" in
// French), every other as its number.
std::string DiaFecha(int dia)
{
    if (dia == 1 && tx_nxdate::DIA_PRIMERO && *tx_nxdate::DIA_PRIMERO)
        return tx_nxdate::DIA_PRIMERO;
    return std::to_string(dia);
}

// A long form's layout with its day taken as a text: its first "%d" (the day, in both forms) becomes
// "%s".
std::string ConDiaEnTexto(const char* formato)
{
    std::string f = formato;
    for (size_t i = 0; i + 1 < f.size(); ++i) {
        if (f[i] != '%')
            continue;
        if (f[++i] == 'd') {
            f[i] = 's';
            break;
        }
    }
    return f;
}

// The long form's layout: the day, the month's name and the year (the Spanish one has "de" between
// the day and the month).
const char* FormatoFechaLarga()
{
    return FormatoComprobado(tx_nxdate::FORMATO_FECHA, "dsd", "%d de %s, %d");
}

// A date with its weekday: the weekday's name, the day, the month's name and the year.
const char* FormatoFechaConDia()
{
    return FormatoComprobado(tx_nxdate::FORMATO_FECHA_DIA, "sdsd", "%s, %d de %s de %d");
}

// Copies `texto` into `buffer`, cut to tamano - 1 characters and terminated; the characters copied.
int CopiarCortado(const char* texto, char* buffer, std::size_t tamano)
{
    std::size_t largo = std::strlen(texto);
    if (largo > tamano - 1)
        largo = tamano - 1;
    std::memcpy(buffer, texto, largo);
    buffer[largo] = '\0';
    return static_cast<int>(largo);
}

// Copies `nombre` with its NUL when it fits in `capacidad` characters.
char* CopiarNombre(const char* nombre, char* buffer, std::size_t capacidad)
{
    if (!buffer || !nombre)
        return nullptr;
    const std::size_t largo = std::strlen(nombre);
    if (largo > capacidad)
        return nullptr;
    std::memcpy(buffer, nombre, largo + 1);
    return buffer;
}
}  // namespace

bool CNXDate::EsBisiesto(int ano)
{
    return ano % 400 == 0 || (ano % 4 == 0 && ano % 100 != 0);
}

int16_t CNXDate::DiasMes() const
{
    if (m_nMes < 1 || m_nMes > 12)
        return 0;  // no such month: no day of it is valid
    if (m_nMes == 2 && EsBisiesto(m_nAno))
        return 29;
    return kDiasMes[m_nMes - 1];
}

bool CNXDate::EsValida() const
{
    return m_nMes >= 1 && m_nMes <= 12 && m_nDia >= 1 && m_nDia <= DiasMes() && m_nAno > 0;
}

int CNXDate::DiaSemana() const
{
    if (!EsValida())
        return 7;
    int m = m_nMes + 1;
    int y = m_nAno;
    if (m_nMes <= 2) {
        m = m_nMes + 13;
        y = m_nAno - 1;
    }
    return (y + 26 * m / 10 + y / 400 + y / 4 + m_nDia - y / 100 + 5) % 7;
}

int CNXDate::NumeroDia() const
{
    int n = m_nDia + DiasAntesDeMes(m_nMes);
    if (m_nMes > 2)
        n -= EsBisiesto(m_nAno) ? 1 : 2;
    return n + DiasHastaAno(m_nAno - 1);
}

CNXDate CNXDate::DiaSiguiente()
{
    if (m_nDia < DiasMes()) {
        ++m_nDia;
        return *this;
    }
    m_nDia = 1;
    ++m_nMes;
    if (m_nMes > 12) {
        m_nMes = 1;
        ++m_nAno;
    }
    return *this;
}

CNXDate CNXDate::DiaAnterior()
{
    if (m_nDia > 1) {
        --m_nDia;
        return *this;
    }
    --m_nMes;
    if (m_nMes < 1) {
        m_nMes = 12;
        --m_nAno;
    }
    m_nDia = static_cast<int8_t>(DiasMes());
    return *this;
}

CNXDate CNXDate::SumarDias(int n)
{
    // A valid date moves by its serial day number, whatever the distance. A date out of the
    // calendar (a day past its month's end, as SumarMeses leaves, or a month out of 1..12) and a
    // result outside years 1 to 32767 go day by day, where each step settles the date as it does.
    if (n != 0 && EsValida()) {
        const int64_t destino = static_cast<int64_t>(NumeroDia()) + n;
        if (destino >= 1 && destino <= DiasHastaAno(32767)) {
            *this = DesdeNumeroDia(static_cast<int>(destino));
            return *this;
        }
    }
    for (; n > 0; --n)
        DiaSiguiente();
    for (; n < 0; ++n)
        DiaAnterior();
    return *this;
}

CNXDate CNXDate::DesdeNumeroDia(int numero)
{
    // The year: the estimate by the mean year is at most one too high or low.
    int ano = static_cast<int>((static_cast<int64_t>(numero) * 400) / 146097) + 1;
    while (ano > 1 && DiasHastaAno(ano - 1) >= numero)
        --ano;
    while (DiasHastaAno(ano) < numero)
        ++ano;
    int resto = numero - DiasHastaAno(ano - 1);  // 1 is 1 January
    int mes = 1;
    for (;; ++mes) {
        const int dias = (mes == 2 && EsBisiesto(ano)) ? 29 : kDiasMes[mes - 1];
        if (resto <= dias || mes == 12)
            break;
        resto -= dias;
    }
    return CNXDate(resto, mes, ano);
}

CNXDate CNXDate::SumarMeses(int n)
{
    if (n > 0) {
        const int total = m_nMes + n - 1;
        m_nMes = static_cast<int8_t>(total % 12 + 1);
        m_nAno = static_cast<int16_t>(m_nAno + total / 12);
    } else if (n < 0) {
        int mes = m_nMes + n;
        int ano = m_nAno;
        while (mes <= 0) {
            mes += 12;
            --ano;
        }
        m_nMes = static_cast<int8_t>(mes);
        m_nAno = static_cast<int16_t>(ano);
    }
    return *this;
}

CNXDate CNXDate::SumarAnos(int n)
{
    m_nAno = static_cast<int16_t>(m_nAno + n);
    return *this;
}

CNXDate CNXDate::SumarIntervalo(const CNXDate& intervalo)
{
    SumarAnos(intervalo.m_nAno);
    SumarMeses(intervalo.m_nMes);
    return SumarDias(intervalo.m_nDia);
}

CNXDate CNXDate::Negar() const
{
    CNXDate negado;
    negado.m_nAno = static_cast<int16_t>(-m_nAno);
    negado.m_nDia = static_cast<int8_t>(-m_nDia);
    negado.m_nMes = static_cast<int8_t>(-m_nMes);
    return negado;
}

CNXDate CNXDate::RestarIntervalo(const CNXDate& intervalo)
{
    return SumarIntervalo(intervalo.Negar());
}

int16_t CNXDate::DiferenciaAnos(const CNXDate& otra) const
{
    int anos = m_nAno - otra.m_nAno;
    if (m_nMes < otra.m_nMes || (m_nMes == otra.m_nMes && m_nDia < otra.m_nDia))
        --anos;
    return static_cast<int16_t>(anos);
}

const char* CNXDate::NombreDiaSemana() const
{
    const int dia = DiaSemana();
    return dia < 7 ? TextoDiaSemana(dia) : "";
}

const char* CNXDate::NombreMes() const
{
    if (m_nMes < 1 || m_nMes > 12)
        return "";
    return TextoMes(m_nMes - 1);
}

char* CNXDate::CopiarNombreDiaSemana(char* buffer, std::size_t capacidad) const
{
    const int dia = DiaSemana();
    if (dia >= 7)
        return nullptr;
    return CopiarNombre(TextoDiaSemana(dia), buffer, capacidad);
}

char* CNXDate::CopiarNombreMes(char* buffer, std::size_t capacidad) const
{
    if (m_nMes < 1 || m_nMes > 12)
        return nullptr;
    return CopiarNombre(TextoMes(m_nMes - 1), buffer, capacidad);
}

char* CNXDate::FormatearCorto(char* buffer, std::size_t tamano) const
{
    if (!buffer || tamano == 0)
        return buffer;
    const char* formato = tx_MIXED::TX_FECHACORTA;
    std::snprintf(buffer, tamano, formato && *formato ? formato : "%u/%u/%u",
                  static_cast<unsigned>(static_cast<uint8_t>(m_nDia)), static_cast<unsigned>(static_cast<uint8_t>(m_nMes)),
                  static_cast<unsigned>(static_cast<uint16_t>(m_nAno)));
    return buffer;
}

int CNXDate::Formatear(char* buffer, std::size_t tamano) const
{
    if (!buffer || tamano == 0)
        return 0;
    char texto[300];
    std::snprintf(texto, sizeof texto, ConDiaEnTexto(FormatoFechaLarga()).c_str(), DiaFecha(m_nDia).c_str(),
                  MesFecha(m_nMes), static_cast<int>(m_nAno));
    return CopiarCortado(texto, buffer, tamano);
}

int CNXDate::FormatearConDia(char* buffer, std::size_t tamano) const
{
    if (!buffer || tamano == 0)
        return 0;
    char texto[300];
    std::snprintf(texto, sizeof texto, ConDiaEnTexto(FormatoFechaConDia()).c_str(), NombreDiaSemana(),
                  DiaFecha(m_nDia).c_str(), MesFechaConDia(m_nMes), static_cast<int>(m_nAno));
    return CopiarCortado(texto, buffer, tamano);
}

void CNXDate::Escribir(CNXOutputStream& flujo) const
{
    // Day, month and the year's two bytes as one little-endian word: a saved game writes every
    // calendar's dates. A stream that is not open takes none of it and throws the same short write.
    const uint32_t palabra = static_cast<uint32_t>(static_cast<uint8_t>(m_nDia)) |
                             static_cast<uint32_t>(static_cast<uint8_t>(m_nMes)) << 8 |
                             static_cast<uint32_t>(static_cast<uint16_t>(m_nAno)) << 16;
    flujo.WriteOrThrow(palabra);
}

void CNXDate::Leer(CNXInputStream& flujo)
{
    if (!flujo.IsOpen())
        throw CNXStream::kErrorCorto;
    uint8_t dia = 0;
    uint8_t mes = 0;
    uint16_t ano = 0;
    flujo.ReadOrThrow(dia);
    flujo.ReadOrThrow(mes);
    flujo.ReadOrThrow(ano);
    m_nDia = static_cast<int8_t>(dia);
    m_nMes = static_cast<int8_t>(mes);
    m_nAno = static_cast<int16_t>(ano);
}

namespace {
struct CNombreTecla {
    uint32_t codigo;
    const char* nombre;
};

// Scan codes 1 to 83 of the PC keyboard (set 1) with the captions of a
// Spanish keyboard.
constexpr CNombreTecla kTeclas[] = {
    {1, "Esc"},    {2, "1"},      {3, "2"},     {4, "3"},      {5, "4"},      {6, "5"},      {7, "6"},
    {8, "7"},      {9, "8"},      {10, "9"},    {11, "0"},     {12, "'"},     {13, "¡"},     {14, "Borr"},
    {15, "Tab"},   {16, "q"},     {17, "w"},    {18, "e"},     {19, "r"},     {20, "t"},     {21, "y"},
    {22, "u"},     {23, "i"},     {24, "o"},    {25, "p"},     {26, "`"},     {27, "+"},     {28, "Enter"},
    {29, "Ctrl"},  {30, "a"},     {31, "s"},    {32, "d"},     {33, "f"},     {34, "g"},     {35, "h"},
    {36, "j"},     {37, "k"},     {38, "l"},    {39, "ñ"},     {40, "´"},     {41, "ç"},     {42, "May1"},
    {43, "<"},     {44, "z"},     {45, "x"},    {46, "c"},     {47, "v"},     {48, "b"},     {49, "n"},
    {50, "m"},     {51, ","},     {52, "."},    {53, "-"},     {54, "May2"},  {55, "Impr"},  {56, "Alt"},
    {57, "Esp"},   {58, "May"},   {59, "f1"},   {60, "f2"},    {61, "f3"},    {62, "f4"},    {63, "f5"},
    {64, "f6"},    {65, "f7"},    {66, "f8"},   {67, "f9"},    {68, "f10"},   {69, "Num"},   {70, "Desp"},
    {71, "Ini"},   {72, "Arr"},   {73, "RePág"}, {74, "-"},    {75, "Izq"},   {76, "5"},     {77, "Der"},
    {78, "+"},     {79, "Fin"},   {80, "Aba"},  {81, "AvPág"}, {82, "Ins"},   {83, "Supr"},
};
static_assert(sizeof kTeclas / sizeof kTeclas[0] == 83, "83 key names");
}  // namespace

const char* NombreTecla(uint32_t codigo)
{
    const uint32_t base = codigo & 0x7F;
    for (const CNombreTecla& tecla : kTeclas)
        if (tecla.codigo == base)
            return tecla.nombre;
    return nullptr;
}
