// Tests of the date type: validity, leap years, weekdays, serial days, day and
// month arithmetic, comparisons, names, the text form, the stream form and
// the key names.
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comun/flujo_limitado.h"
#include "core/fecha.h"
#include "platform/lienzo/flujo.h"
#include "platform/lienzo/lectorbinario.h"
#include "texts/tablas.h"

namespace {

std::string Texto(const CNXDate& f)
{
    return std::to_string(f.GetDay()) + "/" + std::to_string(f.GetMonth()) + "/" + std::to_string(f.GetYear());
}

// Serial day and weekday of a date by the standard library's calendar, to
// check the date type's own arithmetic against an independent one.
int OrdinalCivil(int dia, int mes, int ano)
{
    using namespace std::chrono;
    const sys_days d = year{ano} / month{static_cast<unsigned>(mes)} / day{static_cast<unsigned>(dia)};
    return static_cast<int>(d.time_since_epoch().count()) + 719163;  // 1 January of year 1 is day 1
}

int DiaSemanaCivil(int dia, int mes, int ano)
{
    using namespace std::chrono;
    const weekday w{sys_days{year{ano} / month{static_cast<unsigned>(mes)} / day{static_cast<unsigned>(dia)}}};
    return static_cast<int>(w.iso_encoding()) - 1;  // 0 Monday .. 6 Sunday
}

TEST(Fecha, AnosBisiestos)
{
    const struct {
        int ano;
        bool bisiesto;
    } casos[] = {{1900, false}, {1996, true}, {2000, true}, {2001, false}, {2003, false},
                 {2004, true},  {2100, false}, {2400, true}, {1600, true}, {1700, false}};
    for (const auto& c : casos) {
        EXPECT_EQ(CNXDate::EsBisiesto(c.ano), c.bisiesto) << c.ano;
        EXPECT_EQ(CNXDate(1, 2, c.ano).DiasMes(), c.bisiesto ? 29 : 28) << c.ano;
    }
}

TEST(Fecha, DiasDelMesYValidez)
{
    const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(CNXDate(1, m, 2003).DiasMes(), dias[m - 1]) << m;

    const struct {
        CNXDate fecha;
        bool valida;
    } casos[] = {
        {CNXDate(1, 1, 2000), true},   {CNXDate(31, 12, 2003), true}, {CNXDate(29, 2, 2000), true},
        {CNXDate(29, 2, 2001), false}, {CNXDate(29, 2, 1900), false}, {CNXDate(31, 4, 2002), false},
        {CNXDate(0, 5, 2002), false},  {CNXDate(1, 0, 2002), false},  {CNXDate(1, 13, 2002), false},
        {CNXDate(1, 1, 0), false},     {CNXDate(1, 1, -5), false},    {CNXDate(-3, 1, 2002), false},
        {CNXDate(32, 1, 2002), false}, {CNXDate(), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.fecha.EsValida(), c.valida) << Texto(c.fecha);
}

TEST(Fecha, DiaDeLaSemana)
{
    const struct {
        CNXDate fecha;
        int dia;
    } casos[] = {
        {CNXDate(1, 1, 2000), 5},    // Saturday
        {CNXDate(3, 1, 2000), 0},    // Monday
        {CNXDate(9, 1, 2000), 6},    // Sunday
        {CNXDate(29, 2, 2000), 1},   // Tuesday
        {CNXDate(3, 3, 2002), 6},
        {CNXDate(28, 2, 1900), 2},
        {CNXDate(31, 12, 2003), 2},
        {CNXDate(0, 5, 2002), 7},    // invalid dates have no weekday
        {CNXDate(1, 13, 2002), 7},
        {CNXDate(30, 2, 2004), 7},
        {CNXDate(), 7},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.fecha.DiaSemana(), c.dia) << Texto(c.fecha);

    EXPECT_TRUE(CNXDate(3, 1, 2000).EsLunes());
    EXPECT_TRUE(CNXDate(3, 1, 2000).EsInicioSemana());
    EXPECT_FALSE(CNXDate(3, 1, 2000).EsFinSemana());
    EXPECT_TRUE(CNXDate(9, 1, 2000).EsFinSemana());
    EXPECT_FALSE(CNXDate(9, 1, 2000).EsLunes());
    EXPECT_FALSE(CNXDate(0, 1, 2000).EsLunes());
    EXPECT_FALSE(CNXDate(0, 1, 2000).EsFinSemana());
}

// Every day from 1899 to 2101: the next day is one serial day on, and serial
// days and weekdays agree with the standard calendar.
TEST(Fecha, NumeroDiaYSemanaSobreDosSiglos)
{
    CNXDate f(1, 1, 1899);
    int anterior = f.NumeroDia();
    EXPECT_EQ(anterior, OrdinalCivil(1, 1, 1899));
    int dias = 0;
    while (f.GetYear() < 2102) {
        ASSERT_TRUE(f.EsValida()) << Texto(f);
        ASSERT_EQ(f.NumeroDia(), OrdinalCivil(f.GetDay(), f.GetMonth(), f.GetYear())) << Texto(f);
        ASSERT_EQ(f.DiaSemana(), DiaSemanaCivil(f.GetDay(), f.GetMonth(), f.GetYear())) << Texto(f);
        CNXDate siguiente = f;
        siguiente.DiaSiguiente();
        ASSERT_EQ(siguiente.NumeroDia(), f.NumeroDia() + 1) << Texto(f);
        CNXDate vuelta = siguiente;
        vuelta.DiaAnterior();
        ASSERT_EQ(vuelta, f) << Texto(f);
        f = siguiente;
        ++dias;
    }
    EXPECT_EQ(dias, OrdinalCivil(1, 1, 2102) - OrdinalCivil(1, 1, 1899));
    EXPECT_EQ(CNXDate(1, 1, 1).NumeroDia(), 1);
    EXPECT_EQ(CNXDate(1, 1, 2000).NumeroDia(), 730120);
}

TEST(Fecha, DiaSiguienteYAnterior)
{
    const struct {
        CNXDate desde;
        CNXDate siguiente;
    } casos[] = {
        {CNXDate(28, 2, 2000), CNXDate(29, 2, 2000)},  {CNXDate(29, 2, 2000), CNXDate(1, 3, 2000)},
        {CNXDate(28, 2, 1900), CNXDate(1, 3, 1900)},   {CNXDate(28, 2, 2003), CNXDate(1, 3, 2003)},
        {CNXDate(31, 12, 2002), CNXDate(1, 1, 2003)},  {CNXDate(30, 4, 2002), CNXDate(1, 5, 2002)},
        {CNXDate(15, 7, 2002), CNXDate(16, 7, 2002)},
    };
    for (const auto& c : casos) {
        CNXDate f = c.desde;
        EXPECT_EQ(f.DiaSiguiente(), c.siguiente) << Texto(c.desde);
        EXPECT_EQ(f, c.siguiente);
        EXPECT_EQ(f.DiaAnterior(), c.desde) << Texto(c.siguiente);
    }
    CNXDate f(1, 3, 2003);
    EXPECT_EQ(f.DiaAnterior(), CNXDate(28, 2, 2003));
    f = CNXDate(1, 1, 2003);
    EXPECT_EQ(f.DiaAnterior(), CNXDate(31, 12, 2002));
}

TEST(Fecha, SumarDiasMesesAnos)
{
    CNXDate f(1, 1, 2000);
    EXPECT_EQ(f.SumarDias(366), CNXDate(1, 1, 2001));
    EXPECT_EQ(f.SumarDias(-366), CNXDate(1, 1, 2000));
    EXPECT_EQ(f.SumarDias(0), CNXDate(1, 1, 2000));
    EXPECT_EQ(f.SumarDias(-1), CNXDate(31, 12, 1999));

    const struct {
        CNXDate desde;
        int meses;
        CNXDate hasta;
    } casos[] = {
        {CNXDate(31, 1, 2002), 1, CNXDate(31, 2, 2002)},     // the day is kept, also past the month's end
        {CNXDate(15, 11, 2002), 3, CNXDate(15, 2, 2003)},
        {CNXDate(15, 12, 2002), 1, CNXDate(15, 1, 2003)},
        {CNXDate(15, 1, 2002), 12, CNXDate(15, 1, 2003)},
        {CNXDate(15, 1, 2002), 25, CNXDate(15, 2, 2004)},
        {CNXDate(15, 6, 2002), 0, CNXDate(15, 6, 2002)},
        {CNXDate(15, 1, 2002), -1, CNXDate(15, 12, 2001)},
        {CNXDate(15, 3, 2002), -2, CNXDate(15, 1, 2002)},
        {CNXDate(15, 3, 2002), -3, CNXDate(15, 12, 2001)},
        {CNXDate(15, 1, 2002), -12, CNXDate(15, 1, 2001)},
        {CNXDate(15, 1, 2002), -13, CNXDate(15, 12, 2000)},
        {CNXDate(15, 5, 2002), -29, CNXDate(15, 12, 1999)},
    };
    for (const auto& c : casos) {
        CNXDate g = c.desde;
        EXPECT_EQ(g.SumarMeses(c.meses), c.hasta) << Texto(c.desde) << " + " << c.meses;
    }

    CNXDate g(29, 2, 2000);
    EXPECT_EQ(g.SumarAnos(4), CNXDate(29, 2, 2004));
    EXPECT_EQ(g.SumarAnos(-10), CNXDate(29, 2, 1994));
}

// The jump by serial days lands where stepping one day at a time lands: from every day of four
// years (a leap year and a century's non-leap 2100 among them) by short and long distances both
// ways, from dates out of the calendar (which the steps settle first), and across year 1.
TEST(Fecha, SumarDiasComoPasoAPaso)
{
    auto paso_a_paso = [](CNXDate f, int n) {
        for (; n > 0; --n)
            f.DiaSiguiente();
        for (; n < 0; ++n)
            f.DiaAnterior();
        return f;
    };
    const int distancias[] = {1, -1, 27, -28, 59, -60, 365, -366, 1461, -1461, 52 * 7 * 9, -(52 * 7 * 9)};
    for (const CNXDate inicio : {CNXDate(1, 1, 1999), CNXDate(1, 1, 2098)}) {
        CNXDate f = inicio;
        for (int d = 0; d < 4 * 366; d += 3, f.SumarDias(3))
            for (int n : distancias) {
                CNXDate g = f;
                ASSERT_EQ(g.SumarDias(n), paso_a_paso(f, n)) << Texto(f) << " + " << n;
            }
    }
    const CNXDate fuera[] = {CNXDate(31, 2, 2002), CNXDate(30, 2, 2000), CNXDate(31, 4, 2003), CNXDate(0, 5, 2001),
                             CNXDate(15, 13, 2001), CNXDate(15, 0, 2001), CNXDate(1, 1, 0)};
    for (const CNXDate& f : fuera)
        for (int n : {1, -1, 30, -30, 400}) {
            CNXDate g = f;
            EXPECT_EQ(g.SumarDias(n), paso_a_paso(f, n)) << Texto(f) << " + " << n;
        }
    CNXDate primero(3, 1, 1);
    EXPECT_EQ(primero.SumarDias(-5), paso_a_paso(CNXDate(3, 1, 1), -5));
    EXPECT_EQ(CNXDate::DesdeNumeroDia(1), CNXDate(1, 1, 1));
    EXPECT_EQ(CNXDate::DesdeNumeroDia(730120), CNXDate(1, 1, 2000));
    EXPECT_EQ(CNXDate::DesdeNumeroDia(OrdinalCivil(31, 12, 2400)), CNXDate(31, 12, 2400));
}

TEST(Fecha, Intervalos)
{
    // An interval {years, days, months} adds years, then months, then days.
    CNXDate intervalo;
    intervalo.m_nAno = 1;
    intervalo.m_nMes = 1;
    intervalo.m_nDia = 1;
    CNXDate f(31, 12, 2002);
    EXPECT_EQ(f.SumarIntervalo(intervalo), CNXDate(1, 2, 2004));  // 31 Jan 2004 + 1 day

    const CNXDate negado = intervalo.Negar();
    EXPECT_EQ(negado.m_nAno, -1);
    EXPECT_EQ(negado.m_nMes, -1);
    EXPECT_EQ(negado.m_nDia, -1);

    CNXDate g(15, 6, 2002);
    g.SumarIntervalo(intervalo);
    EXPECT_EQ(g, CNXDate(16, 7, 2003));
    EXPECT_EQ(g.RestarIntervalo(intervalo), CNXDate(15, 6, 2002));
}

TEST(Fecha, DiferenciaDeAnosYComparacion)
{
    const struct {
        CNXDate hoy;
        CNXDate nacimiento;
        int anos;
    } casos[] = {
        {CNXDate(1, 1, 2000), CNXDate(1, 1, 1980), 20},   {CNXDate(31, 12, 1999), CNXDate(1, 1, 1980), 19},
        {CNXDate(14, 6, 2001), CNXDate(15, 6, 1980), 20}, {CNXDate(15, 6, 2001), CNXDate(15, 6, 1980), 21},
        {CNXDate(16, 5, 2001), CNXDate(15, 6, 1980), 20}, {CNXDate(1, 7, 2001), CNXDate(30, 6, 1980), 21},
        {CNXDate(1, 1, 1980), CNXDate(1, 1, 2000), -20},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.hoy.DiferenciaAnos(c.nacimiento), c.anos) << Texto(c.hoy) << " - " << Texto(c.nacimiento);

    const struct {
        CNXDate a, b;
        bool menor;
    } orden[] = {
        {CNXDate(1, 1, 2000), CNXDate(2, 1, 2000), true},  {CNXDate(2, 1, 2000), CNXDate(1, 1, 2000), false},
        {CNXDate(31, 1, 2000), CNXDate(1, 2, 2000), true}, {CNXDate(1, 12, 1999), CNXDate(1, 1, 2000), true},
        {CNXDate(1, 1, 2000), CNXDate(1, 1, 2000), false}, {CNXDate(), CNXDate(1, 1, 1), true},
        {CNXDate(1, 1, 2000), CNXDate(), false},
    };
    for (const auto& c : orden)
        EXPECT_EQ(c.a < c.b, c.menor) << Texto(c.a) << " < " << Texto(c.b);

    // Equality is the equality of the four bytes.
    EXPECT_EQ(CNXDate(1, 1, 2000).Palabra(), CNXDate(1, 1, 2000).Palabra());
    EXPECT_NE(CNXDate(1, 1, 2000), CNXDate(1, 1, 2001));
    CNXDate cero(5, 5, 2005);
    cero.Clear();
    EXPECT_EQ(cero.Palabra(), 0u);
    EXPECT_EQ(FechaInicial(), CNXDate(1, 1, 2000));
}

TEST(Fecha, Nombres)
{
    // The tests run with no digit key held: the texts are Spanish.
    EXPECT_STREQ(CNXDate(1, 1, 2000).NombreDiaSemana(), "Sábado");
    EXPECT_STREQ(CNXDate(3, 1, 2000).NombreDiaSemana(), "Lunes");
    EXPECT_STREQ(CNXDate(9, 1, 2000).NombreDiaSemana(), "Domingo");
    EXPECT_STREQ(CNXDate(1, 1, 2000).NombreMes(), "Enero");
    EXPECT_STREQ(CNXDate(3, 3, 2002).NombreMes(), "Marzo");
    EXPECT_STREQ(CNXDate(1, 12, 2002).NombreMes(), "Diciembre");
    EXPECT_EQ(std::strlen("Sábado"), 6u);  // one byte per letter in the game's code page

    // No weekday name for an invalid date, no month name outside 1..12.
    EXPECT_STREQ(CNXDate(0, 1, 2000).NombreDiaSemana(), "");
    EXPECT_STREQ(CNXDate(1, 13, 2000).NombreMes(), "");
    EXPECT_STREQ(CNXDate(1, 0, 2000).NombreMes(), "");

    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(CNXDate(1, 1, 2000).CopiarNombreDiaSemana(buffer, 6), buffer);  // exactly its length
    EXPECT_STREQ(buffer, "Sábado");
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(CNXDate(1, 1, 2000).CopiarNombreDiaSemana(buffer, 5), nullptr);  // one too short
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(CNXDate(0, 1, 2000).CopiarNombreDiaSemana(buffer, 15), nullptr);
    EXPECT_EQ(buffer[0], 'x');

    EXPECT_EQ(CNXDate(1, 9, 2000).CopiarNombreMes(buffer, 10), buffer);
    EXPECT_STREQ(buffer, "Septiembre");
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(CNXDate(1, 9, 2000).CopiarNombreMes(buffer, 9), nullptr);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(CNXDate(1, 14, 2000).CopiarNombreMes(buffer, 15), nullptr);
}

TEST(Fecha, FormaLarga)
{
    char buffer[64];
    EXPECT_EQ(CNXDate(3, 3, 2002).Formatear(buffer, sizeof buffer), 16);
    EXPECT_STREQ(buffer, "3 de Marzo, 2002");

    const struct {
        std::size_t tamano;
        const char* texto;
    } cortes[] = {{5, "3 de"}, {1, ""}, {16, "3 de Marzo, 200"}, {17, "3 de Marzo, 2002"}, {18, "3 de Marzo, 2002"}};
    for (const auto& c : cortes) {
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(CNXDate(3, 3, 2002).Formatear(buffer, c.tamano), static_cast<int>(std::strlen(c.texto))) << c.tamano;
        EXPECT_STREQ(buffer, c.texto);
        EXPECT_EQ(buffer[c.tamano], 'x') << "nothing written past the buffer";
    }
    // Each language's own layout: no Spanish "de" in the English, Italian, French or German date, and
    // the Italian month in small letters as Italian writes it.
    const struct {
        int32_t idioma;
        const char* texto;
    } idiomas[] = {{textos::kIdiomaIngles, "22 February 2002"},
                   {textos::kIdiomaItaliano, "22 febbraio 2002"},
                   {textos::kIdiomaAleman, "22. Februar 2002"},
                   {textos::kIdiomaCatalan, "22 de febrer de 2002"},
                   {textos::kIdiomaArgentino, "22 de Febrero, 2002"},
                   {textos::kIdiomaEspanol, "22 de Febrero, 2002"}};
    for (const auto& c : idiomas) {
        textos::principal::AplicarIdioma(c.idioma);
        EXPECT_EQ(CNXDate(22, 2, 2002).Formatear(buffer, sizeof buffer), static_cast<int>(std::strlen(c.texto)));
        EXPECT_STREQ(buffer, c.texto) << "language " << c.idioma;
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
    buffer[0] = 'x';
    EXPECT_EQ(CNXDate(3, 3, 2002).Formatear(buffer, 0), 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(CNXDate(3, 3, 2002).Formatear(nullptr, 10), 0);
}

// Catalan joins the day, the month and the year with "de", shortened to "d'" before a month that
// starts with a vowel, in the long form and with the weekday: the hub read "Diumenge 3 gener 2027".
TEST(Fecha, ElCatalanUneElMesConDe)
{
    char buffer[64];
    const struct {
        CNXDate fecha;
        const char* larga;
        const char* conDia;
    } casos[] = {{CNXDate(3, 1, 2027), "3 de gener de 2027", "Diumenge, 3 de gener de 2027"},
                 {CNXDate(1, 4, 2001), "1 d'abril de 2001", "Diumenge, 1 d'abril de 2001"},
                 {CNXDate(15, 8, 2001), "15 d'agost de 2001", "Dimecres, 15 d'agost de 2001"},
                 {CNXDate(10, 10, 2000), "10 d'octubre de 2000", "Dimarts, 10 d'octubre de 2000"},
                 {CNXDate(27, 9, 2000), "27 de setembre de 2000", "Dimecres, 27 de setembre de 2000"}};
    textos::principal::AplicarIdioma(textos::kIdiomaCatalan);
    for (const auto& c : casos) {
        c.fecha.Formatear(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.larga);
        c.fecha.FormatearConDia(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.conDia);
        // The month's own name stays bare where it stands alone (headings, the calendar).
        EXPECT_EQ(std::string(c.fecha.NombreMes()).find("de "), std::string::npos) << c.fecha.NombreMes();
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
}

// French writes the first of a month as an ordinal, in the long form and with the weekday ("1er
// janvier"), and every other day as its number; the other languages write the first as a number.
TEST(Fecha, ElFrancesEscribeElPrimeroDelMesComoOrdinal)
{
    char buffer[64];
    const struct {
        int32_t idioma;
        CNXDate fecha;
        const char* larga;
        const char* conDia;
    } casos[] = {{textos::kIdiomaFrances, CNXDate(1, 1, 2001), "1er janvier 2001", "Lundi 1er janvier 2001"},
                 {textos::kIdiomaFrances, CNXDate(2, 1, 2001), "2 janvier 2001", "Mardi 2 janvier 2001"},
                 {textos::kIdiomaFrances, CNXDate(11, 1, 2001), "11 janvier 2001", "Jeudi 11 janvier 2001"},
                 {textos::kIdiomaEspanol, CNXDate(1, 1, 2001), "1 de Enero, 2001", "Lunes, 1 de enero de 2001"},
                 {textos::kIdiomaAleman, CNXDate(1, 1, 2001), "1. Januar 2001", "Montag, 1. Januar 2001"},
                 {textos::kIdiomaCatalan, CNXDate(1, 10, 2001), "1 d'octubre de 2001", "Dilluns, 1 d'octubre de 2001"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.larga);
        textos::principal::AplicarIdioma(c.idioma);
        c.fecha.Formatear(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.larga);
        c.fecha.FormatearConDia(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.conDia);
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
}

// The date with its weekday, as the hub's header and the news page show it: each language's own
// layout (the Spanish and German weekday followed by a comma, the Spanish month in lower case after
// "de" where the long form keeps its capital, the German day followed by a full stop), cut like the
// long form.
TEST(Fecha, FormaConDiaDeLaSemana)
{
    char buffer[64];
    const struct {
        int32_t idioma;
        const char* texto;
    } idiomas[] = {{textos::kIdiomaEspanol, "Domingo, 10 de septiembre de 2000"},
                   {textos::kIdiomaIngles, "Sunday 10 September 2000"},
                   {textos::kIdiomaFrances, "Dimanche 10 septembre 2000"},
                   {textos::kIdiomaItaliano, "Domenica 10 settembre 2000"},
                   {textos::kIdiomaAleman, "Sonntag, 10. September 2000"},
                   {textos::kIdiomaCatalan, "Diumenge, 10 de setembre de 2000"}};
    for (const auto& c : idiomas) {
        textos::principal::AplicarIdioma(c.idioma);
        EXPECT_EQ(CNXDate(10, 9, 2000).FormatearConDia(buffer, sizeof buffer), static_cast<int>(std::strlen(c.texto)));
        EXPECT_STREQ(buffer, c.texto) << "language " << c.idioma;
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
    // The long form stays as it was: its month keeps the capital of the month's own name.
    CNXDate(10, 9, 2000).Formatear(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "10 de Septiembre, 2000");
    for (int mes = 1; mes <= 12; ++mes) {
        CNXDate(1, static_cast<int8_t>(mes), 2001).FormatearConDia(buffer, sizeof buffer);
        const std::string texto = buffer;
        const std::string nombre = CNXDate(1, static_cast<int8_t>(mes), 2001).NombreMes();
        ASSERT_FALSE(nombre.empty());
        EXPECT_EQ(texto.find(nombre), std::string::npos) << texto << ": the capital month in running text";
        EXPECT_NE(texto.find(" de " + std::string(1, static_cast<char>(nombre[0] - 'A' + 'a')) + nombre.substr(1) + " de "),
                  std::string::npos)
            << texto;
    }
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(CNXDate(10, 9, 2000).FormatearConDia(buffer, 8), 7);
    EXPECT_STREQ(buffer, "Domingo");
    EXPECT_EQ(buffer[8], 'x') << "nothing written past the buffer";
    EXPECT_EQ(CNXDate(10, 9, 2000).FormatearConDia(buffer, 0), 0);
    EXPECT_EQ(CNXDate(10, 9, 2000).FormatearConDia(nullptr, 10), 0);
}

// The short form of the language (TX_FECHACORTA), cut to the buffer like the long one.
TEST(Fecha, FormaCorta)
{
    char buffer[16];
    const struct {
        int32_t idioma;
        const char* texto;
    } idiomas[] = {{textos::kIdiomaEspanol, "22/2/2002"}, {textos::kIdiomaIngles, "22/2/2002"},
                   {textos::kIdiomaAleman, "22.2.2002"}};
    for (const auto& c : idiomas) {
        textos::principal::AplicarIdioma(c.idioma);
        EXPECT_STREQ(CNXDate(22, 2, 2002).FormatearCorto(buffer, sizeof buffer), c.texto) << "language " << c.idioma;
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_STREQ(CNXDate(22, 2, 2002).FormatearCorto(buffer, 5), "22/2");
    EXPECT_EQ(buffer[5], 'x') << "nothing written past the buffer";
    EXPECT_EQ(CNXDate(22, 2, 2002).FormatearCorto(nullptr, 10), nullptr);
}

TEST(Fecha, FormaEnFlujo)
{
    CFlujoLimitado salida(100);
    CNXDate(31, 12, 2003).Escribir(salida);
    CNXDate(1, 2, 1999).Escribir(salida);
    const std::vector<uint8_t> esperado = {31, 12, 0xD3, 0x07, 1, 2, 0xCF, 0x07};
    EXPECT_EQ(salida.m_aBytes, esperado);

    CNXReadBinaryFile lector;
    ASSERT_TRUE(lector.OpenMemory(salida.m_aBytes.data(), static_cast<int32_t>(salida.m_aBytes.size())));
    CNXDate a;
    CNXDate b;
    a.Leer(lector);
    b.Leer(lector);
    EXPECT_EQ(a, CNXDate(31, 12, 2003));
    EXPECT_EQ(b, CNXDate(1, 2, 1999));
}

TEST(Fecha, FlujoCortoLanzaMenosUnoYNoCambiaLaFecha)
{
    // Streams that end after 0, 1, 2 (the month) and 3 bytes.
    const uint8_t bytes[4] = {15, 6, 0xD2, 0x07};
    for (int32_t largo = 0; largo < 4; ++largo) {
        CNXReadBinaryFile lector;
        ASSERT_TRUE(lector.OpenMemory(bytes, largo));
        CNXDate f(9, 9, 1999);
        try {
            f.Leer(lector);
            ADD_FAILURE() << "no exception with " << largo << " bytes";
        } catch (int codigo) {
            EXPECT_EQ(codigo, -1);
        }
        EXPECT_EQ(f, CNXDate(9, 9, 1999)) << largo;
    }

    CNXReadBinaryFile cerrado;
    CNXDate f(9, 9, 1999);
    EXPECT_THROW(f.Leer(cerrado), int);
    EXPECT_EQ(f, CNXDate(9, 9, 1999));

    for (int limite = 0; limite < 4; ++limite) {
        CFlujoLimitado salida(limite);
        try {
            CNXDate(15, 6, 2002).Escribir(salida);
            ADD_FAILURE() << "no exception with room for " << limite << " bytes";
        } catch (int codigo) {
            EXPECT_EQ(codigo, -1);
        }
    }
    CFlujoLimitado sinAbrir(100, false);
    EXPECT_THROW(CNXDate(15, 6, 2002).Escribir(sinAbrir), int);
    EXPECT_TRUE(sinAbrir.m_aBytes.empty());
}

TEST(Fecha, NombresDeTeclas)
{
    const struct {
        uint32_t codigo;
        const char* nombre;
    } casos[] = {
        {1, "Esc"},    {2, "1"},  {11, "0"},    {13, "¡"},   {14, "Borr"},  {16, "q"},   {28, "Enter"},
        {39, "ñ"},     {41, "ç"}, {42, "May1"}, {57, "Esp"}, {59, "f1"},    {68, "f10"}, {73, "RePág"},
        {74, "-"},     {81, "AvPág"}, {83, "Supr"},
        {128 + 1, "Esc"}, {211, "Supr"},  // extended keys give their base key
    };
    for (const auto& c : casos) {
        ASSERT_NE(NombreTecla(c.codigo), nullptr) << c.codigo;
        EXPECT_STREQ(NombreTecla(c.codigo), c.nombre) << c.codigo;
    }
    for (uint32_t codigo : {0u, 84u, 127u, 128u, 212u, 0xFFFFFF80u})
        EXPECT_EQ(NombreTecla(codigo), nullptr) << codigo;
    for (uint32_t codigo = 1; codigo <= 83; ++codigo)
        EXPECT_NE(NombreTecla(codigo), nullptr) << codigo;
}

}  // namespace
