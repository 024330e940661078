// Small text, number and folder helpers: numbers, weights, heights, ordinals, Azar, text copies, capitals, folders.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "core/aviso.h"
#include "core/contrato.h"
#include "core/formato.h"
#include "core/plantillasavisos.h"
#include "core/textoenlace.h"
#include "paises_carpeta.h"
#include "platform/win/crt.h"
#include "platform/win/cadenas.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_lesion.h"

namespace {

TEST(FormatoTextos, NumbersWeightsHeightsOrdinals)
{
    char b[kTamTexto];
    EXPECT_STREQ(NumeroATexto(b, 0), "0");
    EXPECT_STREQ(NumeroATexto(b, 1234567), "1234567");
    EXPECT_STREQ(NumeroATexto(b, 4294967295u), "4294967295");
    EXPECT_STREQ(NumeroConSignoATexto(b, -42), "-42");
    EXPECT_STREQ(NumeroConSignoATexto(b, -2147483647 - 1), "-2147483648");
    EXPECT_STREQ(FormatoPeso(b, 78), "78 kg");
    EXPECT_STREQ(FormatoAltura(b, 183), "1,83 m");
    EXPECT_STREQ(FormatoAltura(b, 205), "2,05 m");
    EXPECT_STREQ(FormatoAltura(b, 99), "0,99 m");
    EXPECT_STREQ(FormatoOrdinal(b, 1), "1º");
    EXPECT_STREQ(FormatoOrdinal(b, 22), "22\xBA");
}

// An ordinal in each language's own form: the English contract notice read "his 20º match".
TEST(FormatoTextos, OrdinalsInEachLanguagesForm)
{
    struct Caso {
        int32_t idioma;
        uint32_t n;
        const char* texto;
    };
    const Caso casos[] = {
        {textos::kIdiomaEspanol, 1, "1\xBA"},   {textos::kIdiomaEspanol, 20, "20\xBA"},
        {textos::kIdiomaArgentino, 3, "3\xBA"},
        {textos::kIdiomaIngles, 1, "1st"},      {textos::kIdiomaIngles, 2, "2nd"},
        {textos::kIdiomaIngles, 3, "3rd"},      {textos::kIdiomaIngles, 4, "4th"},
        {textos::kIdiomaIngles, 11, "11th"},    {textos::kIdiomaIngles, 12, "12th"},
        {textos::kIdiomaIngles, 13, "13th"},    {textos::kIdiomaIngles, 20, "20th"},
        {textos::kIdiomaIngles, 21, "21st"},    {textos::kIdiomaIngles, 22, "22nd"},
        {textos::kIdiomaIngles, 103, "103rd"},  {textos::kIdiomaIngles, 111, "111th"},
        {textos::kIdiomaItaliano, 20, "20\xBA"},
        {textos::kIdiomaFrances, 1, "1er"},     {textos::kIdiomaFrances, 2, "2e"},
        {textos::kIdiomaFrances, 21, "21e"},
        {textos::kIdiomaCatalan, 1, "1r"},      {textos::kIdiomaCatalan, 2, "2n"},
        {textos::kIdiomaCatalan, 3, "3r"},      {textos::kIdiomaCatalan, 4, "4t"},
        {textos::kIdiomaCatalan, 5, "5\xE8"},   {textos::kIdiomaCatalan, 21, "21\xE8"},
        {textos::kIdiomaAleman, 1, "1."},       {textos::kIdiomaAleman, 20, "20."},
    };
    const int32_t antes = textos::principal::g_nIdioma;
    char b[kTamTexto];
    for (const Caso& c : casos) {
        textos::principal::AplicarIdioma(c.idioma);
        EXPECT_STREQ(FormatoOrdinal(b, c.n), c.texto) << "language " << c.idioma << ", " << c.n;
    }
    textos::principal::AplicarIdioma(antes);
}

// A match minute and a label joined to its value in each language: the match information wrote
// "'27" everywhere, and French read "DIFFICULT\xc9: 8" with no space before the colon. Every
// language writes the minute with the mark after the figure, as the 3D board's scorers do (Spanish
// wrote "'27" on the match page beside "27'" elsewhere).
TEST(FormatoTextos, MinutesAndLabelColonsInEachLanguagesForm)
{
    struct Caso {
        int32_t idioma;
        const char* minuto27;
        const char* etiqueta;  // "DIFICULTAD" joined to "8"
        const char* sinValor;  // the label alone with its colon
    };
    const Caso casos[] = {
        {textos::kIdiomaEspanol, "27'", "X: 8", "X:"},
        {textos::kIdiomaArgentino, "27'", "X: 8", "X:"},
        {textos::kIdiomaIngles, "27'", "X: 8", "X:"},
        {textos::kIdiomaItaliano, "27'", "X: 8", "X:"},
        {textos::kIdiomaFrances, "27'", "X : 8", "X :"},
        {textos::kIdiomaCatalan, "27'", "X: 8", "X:"},
        {textos::kIdiomaAleman, "27'", "X: 8", "X:"},
    };
    const int32_t antes = textos::principal::g_nIdioma;
    char b[kTamTexto];
    for (const Caso& c : casos) {
        textos::principal::AplicarIdioma(c.idioma);
        EXPECT_STREQ(FormatoMinuto(b, 27), c.minuto27) << "language " << c.idioma;
        EXPECT_STREQ(EtiquetaConValor(b, "X", "8"), c.etiqueta) << "language " << c.idioma;
        EXPECT_STREQ(EtiquetaConValor(b, "X", ""), c.sinValor) << "language " << c.idioma;
        EXPECT_STREQ(EtiquetaConValor(b, "X", nullptr), c.sinValor) << "language " << c.idioma;
    }
    textos::principal::AplicarIdioma(antes);
    // A label too long for the buffer is cut, never written past it.
    const std::string largo(400, 'L');
    EXPECT_EQ(std::strlen(EtiquetaConValor(b, largo.c_str(), "8")), static_cast<std::size_t>(kTamTexto - 1));
}

// A notice keeps its figures as figures and writes them in the language it is shown in: a notice
// made in Spanish and read after loading the game in English said "his 20º match".
TEST(FormatoTextos, NoticeFiguresAreWrittenInTheLanguageShown)
{
    struct Caso {
        ECifraAviso tipo;
        int64_t valor;
        int32_t idioma;
        const char* visto;
    };
    const Caso casos[] = {
        {ECifraAviso::Ordinal, 20, textos::kIdiomaEspanol, "20\xBA"},
        {ECifraAviso::Ordinal, 20, textos::kIdiomaIngles, "20th"},
        {ECifraAviso::Ordinal, 1, textos::kIdiomaFrances, "1er"},
        {ECifraAviso::Numero, 1234567, textos::kIdiomaEspanol, "1.234.567"},
        {ECifraAviso::Numero, 1234567, textos::kIdiomaIngles, "1,234,567"},
        {ECifraAviso::Numero, 750, textos::kIdiomaAleman, "750"},
        {ECifraAviso::Pesetas, 3000000, textos::kIdiomaEspanol, "3 millones"},
        {ECifraAviso::Pesetas, 3000000, textos::kIdiomaIngles, "3 million"},
        {ECifraAviso::Pesetas, 500000, textos::kIdiomaIngles, "500,000 pesetas"},
    };
    const int32_t antes = textos::principal::g_nIdioma;
    char guardado[kTamTexto], b[kTamTexto];
    for (const Caso& c : casos) {
        CifraAviso(guardado, c.tipo, c.valor);
        textos::principal::AplicarIdioma(c.idioma);
        EXPECT_STREQ(TextoAvisoMostrado(b, guardado), c.visto) << "language " << c.idioma << ", " << c.valor;
    }
    // The texts of notices made before (the figure already written) and malformed kept forms stay
    // as they are.
    textos::principal::AplicarIdioma(textos::kIdiomaIngles);
    for (const char* t : {"20\xBA", "", "\x1F", "\x1FO", "\x1FOx1", "\x1FO12a", "\x1FZ12", "\x1FO-1",
                          "\x1FN99999999999", "\x1FP99999999999999999999", "\x1FP-", "\x1FP--5", "\x1FP+5",
                          "\x1FP 5", "\x1FP5 ", "\x1FP9223372036854775808", "\x1FP-9223372036854775809",
                          "\x1FN4294967296", "\x1FK12", "\x1FC12", "\x1FT12"})
        EXPECT_EQ(TextoAvisoMostrado(b, t), t) << t + 1;
    // The figures at the ends of their ranges.
    const std::pair<const char*, const char*> bordes[] = {
        {"\x1FN4294967295", "4,294,967,295"}, {"\x1FN007", "7"}, {"\x1FO0", "0th"}, {"\x1FP-0", "0 pesetas"},
    };
    for (const auto& [guardada, vista] : bordes)
        EXPECT_STREQ(TextoAvisoMostrado(b, guardada), vista) << guardada + 1;
    EXPECT_NE(TextoAvisoMostrado(b, "\x1FP-9223372036854775808"), nullptr);
    EXPECT_STRNE(TextoAvisoMostrado(b, "\x1FP-9223372036854775808"), "\x1FP-9223372036854775808");
    EXPECT_EQ(TextoAvisoMostrado(b, nullptr), nullptr);

    // Through a notice's template: the same stored notice in two languages.
    CNXAviso aviso;
    char ordinal[kTamTexto], numero[kTamTexto];
    aviso.IniciarTextos(1, 0, CifraAviso(ordinal, ECifraAviso::Ordinal, 22), CifraAviso(numero, ECifraAviso::Numero, 4500));
    char texto[kTamTexto];
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
    EXPECT_STREQ(ExpandirAviso(texto, sizeof texto, "[{S2}] [{S3}]", aviso), "[22\xBA] [4.500]");
    textos::principal::AplicarIdioma(textos::kIdiomaIngles);
    EXPECT_STREQ(ExpandirAviso(texto, sizeof texto, "[{S2}] [{S3}]", aviso), "[22nd] [4,500]");
    textos::principal::AplicarIdioma(antes);
}

// A notice keeps the words of the text tables it carries by their keys, and a competition by its
// id: a notice made in Spanish and read after the player changed the language said "baja por
// esguince de tobillo" in the English sentence.
TEST(FormatoTextos, NoticeWordsReadInTheLanguageShown)
{
    struct Caso {
        const char* const& clave;
        bool minusculas;
        int32_t idioma;
    };
    const Caso casos[] = {
        {tx_lesion::Texto_NombreLesion[3], false, textos::kIdiomaEspanol},
        {tx_lesion::Texto_NombreLesion[3], false, textos::kIdiomaIngles},
        {tx_lesion::Texto_NombreLesion[17], false, textos::kIdiomaFrances},
        {tx_MIXED::TX_SEMANAS, true, textos::kIdiomaIngles},
        {tx_MIXED::TX_SEMANA, true, textos::kIdiomaItaliano},
        {tx_MIXED::TX_BUFANDAS, true, textos::kIdiomaAleman},
        {tx_MIXED::TX_SEMANAS, true, textos::kIdiomaAleman},
    };
    const int32_t antes = textos::principal::g_nIdioma;
    char guardado[kTamTexto], b[kTamTexto], esperado[kTamTexto];
    for (const Caso& c : casos) {
        textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
        PalabraAviso(guardado, c.clave, c.minusculas);
        textos::principal::AplicarIdioma(c.idioma);
        std::snprintf(esperado, sizeof esperado, "%s", textos::principal::TextoEnIdioma(c.clave, c.idioma));
        if (c.minusculas) {
            // In lower case; German writes its nouns with a capital.
            CharLowerA(esperado);
            if (c.idioma == textos::kIdiomaAleman)
                esperado[0] = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(esperado[0])));
        }
        ASSERT_STRNE(esperado, "");
        EXPECT_STREQ(TextoAvisoMostrado(b, guardado), esperado) << "language " << c.idioma;
        // Kept alike in every language, so that a notice made again compares equal to the one filed.
        char otra[kTamTexto];
        textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
        EXPECT_STREQ(PalabraAviso(otra, c.clave, c.minusculas), guardado);
    }
    // The sentence forms themselves.
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
    PalabraAviso(guardado, tx_MIXED::TX_SEMANAS, true);
    for (auto [idioma, visto] : {std::pair{textos::kIdiomaEspanol, "semanas"}, {textos::kIdiomaIngles, "weeks"},
                                 {textos::kIdiomaAleman, "Wochen"}}) {
        textos::principal::AplicarIdioma(idioma);
        EXPECT_STREQ(TextoAvisoMostrado(b, guardado), visto) << "language " << idioma;
    }
    textos::principal::AplicarIdioma(textos::kIdiomaIngles);
    // A text that is no key is kept as it is (a name typed or read from a file).
    char local[] = "Esguince";
    EXPECT_STREQ(PalabraAviso(guardado, local), "Esguince");
    EXPECT_STREQ(PalabraAviso(guardado, local, true), "esguince");
    // A key a later game no longer has, and a competition it does not play, read as they were kept;
    // malformed kept forms stay as they are.
    EXPECT_STREQ(TextoAvisoMostrado(b, "\x1FTtx_nada.TX_NADA.0\x1E" "esguince"), "esguince");
    EXPECT_STREQ(TextoAvisoMostrado(b, "\x1FTtx_lesion.Texto_NombreLesion.99\x1E" "rotura"), "rotura");
    EXPECT_STREQ(TextoAvisoMostrado(b, CompeticionAviso(guardado, 4321, "Copa del Rey")), "Copa del Rey");
    for (const char* t : {"\x1FT", "\x1FTtx_lesion.Texto_NombreLesion.3", "\x1FT\x1E" "x", "\x1FKabc\x1E" "x",
                          "\x1FK12345678901\x1E" "x", "\x1FK-1\x1E" "x", "\x1FK1", "\x1FK\x1E" "x",
                          "\x1FK0000004321\x1E" "Copa", "\x1FK4321 \x1E" "Copa"})
        EXPECT_EQ(TextoAvisoMostrado(b, t), t) << t + 1;
    // A key's element and a competition's id are whole numbers: leading zeros read, a sign, a space
    // or too many digits keep the text as it was kept.
    const std::pair<const char*, const char*> referencias[] = {
        {"\x1FTtx_lesion.Texto_NombreLesion.003\x1E" "x", tx_lesion::Texto_NombreLesion[3]},
        {"\x1FTtx_lesion.Texto_NombreLesion.+3\x1E" "x", "x"},
        {"\x1FTtx_lesion.Texto_NombreLesion.-3\x1E" "x", "x"},
        {"\x1FTtx_lesion.Texto_NombreLesion. 3\x1E" "x", "x"},
        {"\x1FTtx_lesion.Texto_NombreLesion.3 \x1E" "x", "x"},
        {"\x1FTtx_lesion.Texto_NombreLesion.99999999999999999999\x1E" "x", "x"},
        {"\x1FK000004321\x1E" "Copa", "Copa"},
    };
    for (const auto& [guardada, vista] : referencias)
        EXPECT_STREQ(TextoAvisoMostrado(b, guardada), vista) << guardada + 1;
    textos::principal::AplicarIdioma(antes);
}

// A notice keeps the contract terms it quotes as terms and words them in the language it is shown in
// (the player's answer once read "2 años con una ficha anual de ..." in an English game).
TEST(FormatoTextos, NoticeContractTermsAreWordedInTheLanguageShown)
{
    struct Caso {
        int anos;
        float sueldo, clausula;
        bool conClausula;
    };
    const Caso casos[] = {{2, 10000000.0f, 0.0f, false}, {1, 750000.0f, 0.0f, false}, {4, 45000000.0f, 900000000.0f, true}};
    const int32_t antes = textos::principal::g_nIdioma;
    for (const Caso& c : casos) {
        CContrato contrato;
        contrato.m_nAnos = static_cast<uint8_t>(c.anos);
        contrato.m_fSueldo = c.sueldo;
        contrato.m_fClausula = c.clausula;
        contrato.m_nFlags = c.conClausula ? CContrato::kClausulaFijada : 0;
        char guardado[kTamTexto], b[kTamTexto], esperado[kTamTexto];
        textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
        contrato.TextoAviso(guardado);
        for (int32_t idioma : {textos::kIdiomaEspanol, textos::kIdiomaIngles, textos::kIdiomaFrances}) {
            textos::principal::AplicarIdioma(idioma);
            contrato.Texto(esperado);
            EXPECT_STREQ(TextoAvisoMostrado(b, guardado), esperado) << "language " << idioma << ", " << c.anos;
        }
    }
    // Malformed references read as they were kept.
    char b[kTamTexto];
    for (const char* t : {"\x1F" "C2;x;-\x1E" "dos", "\x1F" "C2;100\x1E" "dos", "\x1F" "C-1;100;-\x1E" "dos",
                          "\x1F" "C2;100;-;4\x1E" "dos", "\x1F" "C999;100;-\x1E" "dos"})
        EXPECT_STREQ(TextoAvisoMostrado(b, t), "dos") << t + 1;
    textos::principal::AplicarIdioma(antes);
}

// Capitals that keep the ordinals' marks: the French end-of-league headings read "3E I".
TEST(FormatoTextos, CapitalsKeepTheMarksOfOrdinals)
{
    struct Caso {
        const char* texto;
        const char* mayusculas;
    };
    const Caso casos[] = {
        {"3e I", "3e I"},
        {"3e division", "3e DIVISION"},
        {"1er groupe, 2e tour", "1er GROUPE, 2e TOUR"},
        {"1re B M\xE9tropolitaine", "1re B M\xC9TROPOLITAINE"},
        {"2nd round, 21st match", "2nd ROUND, 21st MATCH"},
        {"5\xE8 grup, 1r", "5\xE8 GRUP, 1r"},
        {"3\xAA divisi\xF3n", "3\xAA DIVISI\xD3N"},
        {"Liga 2000abc", "LIGA 2000ABC"},   // three letters after the figure: a word, in capitals
        {"F1ASC", "F1ASC"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        char b[kTamTexto];
        std::snprintf(b, sizeof b, "%s", c.texto);
        EXPECT_STREQ(MayusculasConOrdinales(b), c.mayusculas) << c.texto;
    }
    EXPECT_EQ(MayusculasConOrdinales(nullptr), nullptr);
}

TEST(FormatoTextos, AzarIsTheScaledRunTimeValue)
{
    // Azar(n) = (n × rand) >> 15, with the run-time library's sequence.
    for (uint32_t n : {1u, 2u, 7u, 100u, 1000u, 65536u, 131071u}) {
        klb_srand(77);
        std::vector<int> valores;
        for (int i = 0; i < 200; ++i)
            valores.push_back(klb_rand());
        klb_srand(77);
        for (int v : valores) {
            const uint32_t a = Azar(n);
            EXPECT_EQ(a, (n * static_cast<uint32_t>(v)) >> 15) << n;
            EXPECT_LT(a, n);
        }
    }
    klb_srand(5);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Azar(0), 0u);
}

TEST(FormatoTextos, CopiarCadena256KeepsTheStringsBehindTheTerminator)
{
    char origen[kTamTexto];
    std::memset(origen, 0, sizeof origen);
    std::memcpy(origen, "Zurdo\0ZURDO\0", 13);
    char destino[kTamTexto];
    std::memset(destino, 'x', sizeof destino);
    CopiarCadena256(destino, origen);
    EXPECT_EQ(std::memcmp(destino, origen, kTamTexto), 0);

    // A short text list: read up to its end only, the rest of the copy zero.
    static const char corta[] = "Uno\0Dos\0";  // a list ends with an empty string
    std::memset(destino, 'x', sizeof destino);
    CopiarCadena256(destino, corta);
    EXPECT_STREQ(destino, "Uno");
    EXPECT_STREQ(destino + 4, "Dos");
    for (int i = 8; i < kTamTexto; ++i)
        ASSERT_EQ(destino[i], '\0') << i;

    // A full buffer without terminator is cut at 256 bytes.
    char lleno[kTamTexto + 8];
    std::memset(lleno, 'a', sizeof lleno);
    CopiarCadena256(destino, lleno);
    EXPECT_EQ(std::memcmp(destino, lleno, kTamTexto), 0);
}

TEST(FormatoTextos, EnlacesJoinTheMarkTheNameAndTheIdAndAreCutToTheBuffer)
{
    struct Caso {
        std::size_t tam;
        char marca;
        const char* nombre;
        int id;
        const char* esperado;
    };
    const Caso casos[] = {
        {64, 'J', "Ruiz", 412, "<J>Ruiz|412</>"},
        {64, 'E', "", 0, "<E>|0</>"},
        {64, 'E', "Club X", 65535, "<E>Club X|65535</>"},
        {64, 'J', "Neg", -7, "<J>Neg|-7</>"},
        {15, 'J', "Ruiz", 412, "<J>Ruiz|412</>"},  // exactly fits with its terminator
        {14, 'J', "Ruiz", 412, "<J>Ruiz|412</"},   // one short: the last character goes
        {6, 'J', "Ruiz", 412, "<J>Ru"},
        {1, 'J', "Ruiz", 412, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        char b[80];
        std::memset(b, 'x', sizeof(b));
        ComponerEnlace(b, c.tam, c.marca, c.nombre, c.id);
        EXPECT_STREQ(b, c.esperado);
        EXPECT_EQ(b[c.tam], 'x');  // nothing written past the buffer
    }
}

TEST(FormatoTextos, EnlacesAsTheBoundedPrintOfTheirPattern)
{
    // Every id width around the five digits written in place (with zeros inside and at either end
    // of a pair of digits), and names whose links end just
    // inside, at and past every buffer size, each against the bounded print of the pattern.
    const int ids[] = {0,     7,     9,     10,     99,     100, 101, 999, 1000, 1010, 9999, 10000, 10203, 54321,
                       65535, 90909, 99999, 100000, 123456, -1,  -10, INT32_MAX, INT32_MIN};
    const std::size_t largos[] = {0, 1, 5, 20, 40, 52, 53, 54, 55, 56, 57, 58, 59, 60, 63, 64, 70};
    for (const int id : ids) {
        for (const std::size_t largo : largos) {
            std::string nombre(largo, 'n');
            for (std::size_t i = 0; i < largo; ++i)
                nombre[i] = static_cast<char>('a' + i % 26);
            for (std::size_t tam = 1; tam <= 80; ++tam) {
                char esperado[96];
                std::snprintf(esperado, tam, "<%c>%s|%d</>", 'J', nombre.c_str(), id);
                char b[96];
                std::memset(b, 'x', sizeof(b));
                ComponerEnlace(b, tam, 'J', nombre.c_str(), id);
                ASSERT_STREQ(b, esperado) << "id " << id << ", name of " << largo << ", buffer of " << tam;
                ASSERT_EQ(b[tam], 'x') << "id " << id << ", name of " << largo << ", buffer of " << tam;
            }
        }
    }
    // No name: as an empty one.
    char b[64];
    ComponerEnlace(b, sizeof(b), 'E', nullptr, 31);
    EXPECT_STREQ(b, "<E>|31</>");
}

TEST(FormatoTextos, CapitalizarUsesTheWesternCodePage)
{
    struct {
        const char* texto;
        const char* capital;
    } casos[] = {
        {"lUNES", "Lunes"},
        {"ÁLVARO NÚÑEZ", "Álvaro núñez"},
        {"élite", "Élite"},
        {"", ""},
        {"1ª DIVISIÓN", "1ª división"},
    };
    char b[kTamTexto];
    for (const auto& c : casos)
        EXPECT_STREQ(Capitalizar(b, c.texto), c.capital) << c.texto;
    EXPECT_STREQ(Capitalizar(b, nullptr), "");
    const std::string largo(400, 'B');
    EXPECT_EQ(std::string(Capitalizar(b, largo.c_str())), "B" + std::string(254, 'b'));
}

class Carpetas : public CarpetaPaises {};

TEST_F(Carpetas, VaciarDeletesFilesOnlyAndBorrarRemovesTheFolder)
{
    CrearFichero("save/actual/estpart.dat", "x");
    CrearFichero("save/actual/esttemp.dat", "y");
    CrearFichero("save/actual/.oculto", "z");
    CrearFichero("save/actual/sub/dentro.dat", "w");
    EXPECT_TRUE(VaciarCarpeta("save\\actual"));
    EXPECT_FALSE(std::filesystem::exists(Real("save/actual/estpart.dat")));
    EXPECT_FALSE(std::filesystem::exists(Real("save/actual/esttemp.dat")));
    EXPECT_TRUE(std::filesystem::exists(Real("save/actual/.oculto")));
    EXPECT_TRUE(std::filesystem::exists(Real("save/actual/sub/dentro.dat")));
    // The hidden file and the sub-folder keep the folder from being removed.
    EXPECT_FALSE(BorrarCarpeta("save\\actual"));
    EXPECT_TRUE(std::filesystem::exists(Real("save/actual")));

    CrearFichero("save/otra/a.dat", "x");
    EXPECT_TRUE(BorrarCarpeta("save\\otra"));
    EXPECT_FALSE(std::filesystem::exists(Real("save/otra")));

    // A folder that cannot be listed counts as emptied, but not as removed.
    EXPECT_TRUE(VaciarCarpeta("save\\ninguna"));
    EXPECT_FALSE(BorrarCarpeta("save\\ninguna"));
}

}  // namespace
