// The latest transfers (987) and the offers screen (950) driven by clicks on their own controls:
// the division filter, the scroll bar at 16 and 17 transfers, the header sorts and the halving
// insertion sort against every key; the offers screen's squad rows, scroll bar, remembered club,
// excluded clubs, own players and the parameters/rating pair.
#include <algorithm>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "app/ventanamensaje.h"
#include "comun/idioma_restaurado.h"
#include "core/listaultimosfichajes.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/club/transfers/pantallaofertas.h"
#include "screens/club/transfers/pantallaultimosfichajes.h"
#include "texts/tx_MIXED.h"

namespace {

// ---- latest transfers ----------------------------------------------------------------------------

constexpr uint32_t kDivision = 1000u << 16;       // competition 1000, group 0
constexpr uint32_t kOtraDivision = 1001u << 16;   // another league

class UltimosFichajes : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        SetClaveFichajes(CLAVE_FICHAJE_FECHA, false);
    }
    void TearDown() override
    {
        SetClaveFichajes(CLAVE_FICHAJE_FECHA, false);
        PruebaClubVentana::TearDown();
    }
    // A transfer of the game's list: the name, the clubs and their divisions, the day of March 2001,
    // the fee in millions, the rating, position, line and years.
    static CFichajeReciente& Fichaje(const char* nombre, uint32_t nuevo, uint32_t anterior, uint32_t divNueva,
                                     uint32_t divAnterior, int dia = 1, float millones = 1, int media = 50,
                                     int posicion = 0, int demarcacion = 0, int anos = 1)
    {
        CFichajeReciente e;
        std::snprintf(e.m_szNombre, sizeof e.m_szNombre, "%s", nombre);
        e.m_nEquipoNuevo = static_cast<uint16_t>(nuevo);
        e.m_nEquipoAnterior = static_cast<uint16_t>(anterior);
        e.m_nCompeticionNueva = divNueva;
        e.m_nCompeticionAnterior = divAnterior;
        e.m_Fecha = CNXDate(dia, 3, 2001);
        e.m_fImporte = millones * 1e6f;
        e.m_nMedia = static_cast<uint8_t>(media);
        e.m_nPosicion = static_cast<uint8_t>(posicion);
        e.m_nDemarcacion = static_cast<uint8_t>(demarcacion);
        e.m_nAnos = static_cast<uint8_t>(anos);
        CLista<CFichajeReciente>& l = *CContextoJuego::m_pUltimosFichajes;
        l.Anadir(e);
        return l[l.GetNum() - 1];
    }
    // Shows a division as the selector does when one is chosen: it tells the screen.
    static void ElegirDivision(CPantallaUltimosFichajes& p, uint32_t clave)
    {
        p.Selector().PonerDivision(static_cast<uint16_t>(clave >> 16), static_cast<int>(clave & 0xFFFF), "");
        p.Notify(GFX_EV_CLICK, &p.Selector());
    }
    // The screen in a language with the test's division chosen; false where it did not open.
    bool AbrirEnIdioma(CPantallaUltimosFichajes& p, int32_t lengua)
    {
        textos::principal::AplicarIdiomaJuego(lengua);
        if (p.Init(&m_Pantalla, &Club(), 0) == 0)
            return false;
        ElegirDivision(p, kDivision);
        return true;
    }
    // The screen opened in each language in turn for `paso`, with the face its lines are drawn in.
    template <class Paso>
    void EnCadaIdioma(Paso paso)
    {
        const CGFXFontInfo* fuente = GFXGetFontInfo("helncb12");
        ASSERT_NE(fuente, nullptr);
        for (int32_t lengua = 1; lengua <= 7; ++lengua) {
            SCOPED_TRACE(testing::Message() << "language " << lengua);
            CPantallaUltimosFichajes p;
            ASSERT_TRUE(AbrirEnIdioma(p, lengua));
            paso(p, *fuente);
        }
    }
    static std::vector<std::string> Nombres(CPantallaUltimosFichajes& p)
    {
        std::vector<std::string> v;
        for (int i = 0; i < CPantallaUltimosFichajes::kNumLineas; ++i)
            v.push_back(p.Linea(i).Entrada() ? p.Linea(i).Entrada()->m_szNombre : "-");
        return v;
    }
};

TEST_F(UltimosFichajes, TheDivisionFilterAndTheScrollBarAtSixteenAndSeventeen)
{
    struct Caso {
        int enDivision;
        bool barra;
    };
    for (const Caso c : {Caso{0, false}, Caso{15, false}, Caso{16, false}, Caso{17, true}, Caso{30, true}}) {
        SCOPED_TRACE(c.enDivision);
        CContextoJuego::m_pUltimosFichajes->RemoveAll();
        // Half of them leave the division, half join it; one more only in another league.
        for (int i = 0; i < c.enDivision; ++i)
            Fichaje(("P" + std::to_string(i)).c_str(), kClub, kRival, i % 2 ? kDivision : kOtraDivision,
                    i % 2 ? kOtraDivision : kDivision, 1 + i % 28);
        Fichaje("Fuera", kOtro, kOtro, kOtraDivision, kOtraDivision + 1);
        CPantallaUltimosFichajes p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ElegirDivision(p, kDivision);
        EXPECT_EQ(p.Copia().GetNum(), c.enDivision);
        EXPECT_EQ(p.Scroll().IsCreated(), c.barra);
        if (c.barra) {
            EXPECT_EQ(p.Scroll().GetRange(), c.enDivision);
            EXPECT_EQ(p.Scroll().GetPage(), 16);
        }
        for (int i = 0; i < CPantallaUltimosFichajes::kNumLineas; ++i) {
            EXPECT_EQ(p.Linea(i).Entrada() != nullptr, i < c.enDivision) << "line " << i;
            EXPECT_FALSE(p.Linea(i).IsEnabled()) << "display only";
        }
        // The other league shows only its own transfer.
        ElegirDivision(p, kOtraDivision + 1);
        ASSERT_EQ(p.Copia().GetNum(), 1);
        EXPECT_STREQ(p.Copia()[0].m_szNombre, "Fuera");
        EXPECT_FALSE(p.Scroll().IsCreated());
    }
}

// A chosen division without transfers says so on its second line; with a transfer, or before any
// division is chosen, no line carries the word.
TEST_F(UltimosFichajes, AnEmptyDivisionSaysItHasNoTransfersYet)
{
    Fichaje("Fuera", kOtro, kOtro, kOtraDivision, kOtraDivision);
    CPantallaUltimosFichajes p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    const struct {
        const char* caso;
        uint32_t division;
        bool aviso;
    } casos[] = {
        {"a division without transfers", kDivision, true},
        {"a division with one", kOtraDivision, false},
        {"no division chosen", 0xFFFFu << 16, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ElegirDivision(p, c.division);
        const auto dibujo = Dibujar();
        for (int i = 0; i < CPantallaUltimosFichajes::kNumLineas; ++i) {
            const bool esperado = c.aviso && i == 1;
            EXPECT_EQ(p.Linea(i).Aviso() != nullptr, esperado) << "line " << i;
            const auto textos = Textos(dibujo, &p.Linea(i));
            const bool dibujado =
                std::find(textos.begin(), textos.end(), std::string(tx_MIXED::TX_SINFICHAJES)) != textos.end();
            EXPECT_EQ(dibujado, esperado) << "line " << i;
        }
    }
    // The word fits its line and reads against what lies beneath.
    ElegirDivision(p, kDivision);
    GFXRepintarComprobandoTextos();
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        EXPECT_NE(f.texto, tx_MIXED::TX_SINFICHAJES) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
    GFXBorrarFaltasTexto();
}

TEST_F(UltimosFichajes, ATransferInsideTheDivisionIsListedOnce)
{
    Fichaje("Dentro", kClub, kRival, kDivision, kDivision);
    CPantallaUltimosFichajes p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ElegirDivision(p, kDivision);
    EXPECT_EQ(p.Copia().GetNum(), 1);
}

TEST_F(UltimosFichajes, HeaderClicksSortAndTheSameHeaderReverses)
{
    Fichaje("Bravo", kClub, kRival, kDivision, 0, 5, 3, 70, 2, 1, 4);
    Fichaje("Alfa", kRival, kOtro, kDivision, 0, 9, 9, 40, 7, 3, 2);
    Fichaje("Delta", kOtro, kClub, kDivision, 0, 2, 1, 90, 0, 0, 5);
    Fichaje("Carlos", kClub, kOtro, kDivision, 0, 7, 5, 55, 4, 2, 1);
    CPantallaUltimosFichajes p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ElegirDivision(p, kDivision);
    // Opened after a weekly pass: by date, oldest first.
    EXPECT_EQ(Nombres(p)[0], "Delta");
    EXPECT_EQ(Nombres(p)[3], "Alfa");
    CListaMultiColumna& lista = *p.GetLista(0);
    ASSERT_EQ(lista.Cabecera(7).GetData(), 7u);
    struct Paso {
        int cabecera;
        const char* primero;
        const char* ultimo;
        bool inversa;
    };
    const Paso pasos[] = {
        {7, "Alfa", "Delta", false},   // fee: the highest first
        {7, "Delta", "Alfa", true},    // the same header again
        {4, "Delta", "Alfa", false},   // rating: the highest first
        {0, "Alfa", "Delta", false},   // name
        {0, "Delta", "Alfa", true},
        {1, "Delta", "Alfa", false},   // the club that signed him: Este, Norte, Norte, Sur
        {8, "Carlos", "Delta", false}, // years: the fewest first
        {3, "Delta", "Alfa", false},   // date
    };
    for (const Paso& s : pasos) {
        SCOPED_TRACE(s.cabecera);
        ASSERT_TRUE(Pulsar(&lista.Cabecera(s.cabecera)));
        EXPECT_EQ(GetClaveFichajes(), s.cabecera);
        EXPECT_EQ(GetClaveFichajesInversa(), s.inversa);
        const std::vector<std::string> n = Nombres(p);
        EXPECT_EQ(n[0], s.primero);
        EXPECT_EQ(n[3], s.ultimo);
        EXPECT_EQ(n[4], "-");
    }
}

TEST_F(UltimosFichajes, TheHalvingInsertionSortOrdersByEveryKeyBothWays)
{
    const char* const nombres[] = {"Rojo", "Azul", "Verde", "Azul", "Negro", "Blanco", "Gris", "Rojo", "Oro"};
    const uint32_t clubes[] = {kClub, kRival, kOtro};
    CLista<CFichajeReciente> base;
    for (int i = 0; i < 27; ++i) {
        CFichajeReciente& e = Fichaje(nombres[(i * 5) % 9], clubes[(i * 7) % 3], clubes[(i * 2) % 3], kDivision, 0,
                                      1 + (i * 11) % 9, static_cast<float>((i * 13) % 7), 40 + (i * 17) % 11,
                                      (i * 3) % 5, i % 4, 1 + (i * 19) % 6);
        base.Anadir(e);
    }
    for (int clave = CLAVE_FICHAJE_NOMBRE; clave <= CLAVE_FICHAJE_ANOS; ++clave)
        for (bool inversa : {false, true}) {
            SCOPED_TRACE(std::to_string(clave) + (inversa ? " reversed" : ""));
            SetClaveFichajes(clave, inversa);
            CLista<CFichajeReciente> l;
            for (const CFichajeReciente& e : base)
                l.Anadir(e);
            CPantallaUltimosFichajes::Ordenar(l);
            ASSERT_EQ(l.GetNum(), base.GetNum());
            for (int i = 1; i < l.GetNum(); ++i)
                if (DistintosFichajes(l[i], l[i - 1])) {
                    EXPECT_TRUE(CompararFichajes(l[i - 1], l[i])) << "entries " << i - 1 << " and " << i;
                }
            // Nothing lost or doubled: every fee and date of the input is there as often.
            for (const CFichajeReciente& e : base) {
                int antes = 0, despues = 0;
                for (const CFichajeReciente& x : base)
                    antes += x.m_fImporte == e.m_fImporte && x.m_Fecha == e.m_Fecha && x.m_nAnos == e.m_nAnos;
                for (const CFichajeReciente& x : l)
                    despues += x.m_fImporte == e.m_fImporte && x.m_Fecha == e.m_Fecha && x.m_nAnos == e.m_nAnos;
                EXPECT_EQ(antes, despues);
            }
        }
}

TEST_F(UltimosFichajes, TheScrollBarMovesTheLinesWithoutSorting)
{
    for (int i = 0; i < 20; ++i)
        Fichaje(("P" + std::to_string(100 + i)).c_str(), kClub, kRival, kDivision, 0, 1 + i);
    CPantallaUltimosFichajes p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ElegirDivision(p, kDivision);
    ASSERT_TRUE(p.Scroll().IsCreated());
    for (int paso = 1; paso <= 5; ++paso)
        ASSERT_TRUE(Pulsar(p.Scroll().GetArrowDown()));
    EXPECT_EQ(p.Scroll().GetPos(), 4) << "20 entries, 16 lines";
    EXPECT_EQ(p.Linea(0).Entrada(), &p.Copia()[4]);
    EXPECT_EQ(p.Linea(15).Entrada(), &p.Copia()[19]);
    EXPECT_STREQ(p.Linea(0).Entrada()->m_szNombre, "P104");
}

TEST_F(UltimosFichajes, TheWeeklyPassLeavesTheDateOldestFirst)
{
    SetClaveFichajes(CLAVE_FICHAJE_IMPORTE, true);
    *CContextoJuego::m_pFechaActual = CNXDate(10, 3, 2001);
    Fichaje("Nuevo", kClub, kRival, kDivision, 0, 9);
    Fichaje("Viejo", kClub, kRival, kDivision, 0, 2);
    CContextoJuego::m_pUltimosFichajes->PasoSemanal();
    EXPECT_EQ(GetClaveFichajes(), CLAVE_FICHAJE_FECHA);
    EXPECT_FALSE(GetClaveFichajesInversa());
    CPantallaUltimosFichajes p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(p.GetLista(0)->GetColumnaOrden(), CLAVE_FICHAJE_FECHA);
    ElegirDivision(p, kDivision);
    EXPECT_STREQ(p.Linea(0).Entrada()->m_szNombre, "Viejo");
}

// A transfer's date reads as the game writes dates elsewhere, day, month and the whole year in the
// language's form (it read "16/ 7/ 00"), and the widest dates fit their column.
TEST_F(UltimosFichajes, TheDateReadsInTheLanguagesFormAndFitsItsColumn)
{
    CIdiomaRestaurado idioma(true);
    Fichaje("Julio", kClub, kRival, kDivision, 0).m_Fecha = CNXDate(16, 7, 2000);
    Fichaje("Diciembre", kClub, kRival, kDivision, 0).m_Fecha = CNXDate(31, 12, 2001);
    const struct {
        int32_t idioma;
        const char* julio;
        const char* diciembre;
    } casos[] = {
        {1, "16/7/2000", "31/12/2001"},
        {3, "16/7/2000", "31/12/2001"},
        {4, "16/7/2000", "31/12/2001"},
        {7, "16.7.2000", "31.12.2001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        CPantallaUltimosFichajes p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ElegirDivision(p, kDivision);
        const auto dibujo = Dibujar();
        std::vector<std::string> fechas;
        for (int i = 0; i < 2; ++i) {
            ASSERT_NE(p.Linea(i).Entrada(), nullptr);
            const bool julio = std::string(p.Linea(i).Entrada()->m_szNombre) == "Julio";
            const auto textos = Textos(dibujo, &p.Linea(i));
            const std::string esperada = julio ? c.julio : c.diciembre;
            EXPECT_NE(std::find(textos.begin(), textos.end(), esperada), textos.end()) << esperada;
            fechas.push_back(esperada);
        }
        // (This fixture's lines have no pictures of their own, so only the fit is read here.)
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            for (const std::string& fecha : fechas)
                EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado && f.texto == fecha) << fecha << " is cut";
        GFXBorrarFaltasTexto();
    }
}

// The fee stands clear of the position before it in every language, however its way is chosen: a
// 5 million fee as wide as its column read "FWD5 million" in English.
TEST_F(UltimosFichajes, TheFeeStandsClearOfThePosition)
{
    CIdiomaRestaurado idioma(true);
    // One fee alone: the column's way is the longest it fits in ("5 million").
    Fichaje("Velarte", kClub, kRival, kDivision, 0, 17, 5, 49, 0, 3, 3);
    EnCadaIdioma([&](CPantallaUltimosFichajes& p, const CGFXFontInfo& fuente) {
        const auto dibujo = Dibujar();
        for (int i = 0; i < 1; ++i) {
            const CFichajeReciente* e = p.Linea(i).Entrada();
            ASSERT_NE(e, nullptr);
            const std::string puesto = tx_MIXED::TX_DEMARC1[e->m_nDemarcacion];
            // The line's texts in the order drawn: the fee follows the position. The ink of a centred
            // text in its box.
            std::vector<const GFXLlamadaDibujo*> textos;
            for (const GFXLlamadaDibujo& d : dibujo)
                if (d.operacion == "Text" && d.ventana == &p.Linea(i))
                    textos.push_back(&d);
            auto enPuesto = std::find_if(textos.begin(), textos.end(),
                                         [&](const GFXLlamadaDibujo* d) { return d->texto == puesto; });
            ASSERT_NE(enPuesto, textos.end()) << puesto;
            ASSERT_NE(enPuesto + 1, textos.end());
            const GFXLlamadaDibujo& a = **enPuesto;
            const GFXLlamadaDibujo& b = **(enPuesto + 1);
            EXPECT_NE(b.texto.find_first_of("0123456789"), std::string::npos) << b.texto;
            const int finPuesto = (a.rc.left + a.rc.right + fuente.TextWidth(a.texto.c_str()) + 1) / 2;
            const int inicioImporte = (b.rc.left + b.rc.right - fuente.TextWidth(b.texto.c_str())) / 2;
            EXPECT_GE(inicioImporte - finPuesto, 3) << a.texto << " | " << b.texto;
        }
    });
}

// A fee of over a thousand million is wider than its column even in millions in some languages
// ("1.138 Mio." read "L38 Mio" in German): it is drawn whole, in a narrower face where it must be.
TEST_F(UltimosFichajes, AFeeOfAThousandMillionFitsItsColumnInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    Fichaje("Lorino", kClub, kRival, kDivision, 0, 17, 1138, 66, 0, 3, 3);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        CPantallaUltimosFichajes p;
        ASSERT_TRUE(AbrirEnIdioma(p, lengua));
        const auto dibujo = Dibujar();
        std::string importe;
        for (const GFXLlamadaDibujo& d : dibujo)
            if (d.operacion == "Text" && d.ventana == &p.Linea(0) && d.texto.find("138") != std::string::npos)
                importe = d.texto;
        ASSERT_FALSE(importe.empty());
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado && f.texto == importe) << importe << " is cut";
        GFXBorrarFaltasTexto();
    }
}

// The fees' column keeps one face down the list: a fee that needs a narrower face to fit ("1 258 M"
// in French) takes the small fees beside it into that face too, instead of mixing two sizes of
// figures in one column; and every fee still fits that face whole.
TEST_F(UltimosFichajes, TheFeesColumnDrawsEveryLineInOneFace)
{
    CIdiomaRestaurado idioma(true);
    Fichaje("Lorino", kClub, kRival, kDivision, 0, 17, 1258, 66, 0, 3, 3);
    Fichaje("Velarte", kClub, kRival, kDivision, 0, 16, 8, 49, 0, 1, 2);
    Fichaje("Castena", kRival, kClub, kDivision, 0, 15, 804, 72, 0, 2, 3);
    bool algunaEstrecha = false;
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        CPantallaUltimosFichajes p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ElegirDivision(p, kDivision);
        const auto dibujo = Dibujar();
        const std::string fuente = p.Linea(0).FuenteImportes();
        algunaEstrecha = algunaEstrecha || fuente != "helncb12";
        const CGFXFontInfo* f = GFXGetFontInfo(fuente.c_str());
        ASSERT_NE(f, nullptr) << fuente;
        std::vector<std::string> importes;
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(p.Linea(i).Entrada(), nullptr);
            EXPECT_EQ(p.Linea(i).FuenteImportes(), fuente) << "line " << i;
            // The line's last text but the years is its fee: it fits its box in the column's face.
            std::vector<const GFXLlamadaDibujo*> textos;
            for (const GFXLlamadaDibujo& d : dibujo)
                if (d.operacion == "Text" && d.ventana == &p.Linea(i))
                    textos.push_back(&d);
            ASSERT_GE(textos.size(), 2u);
            const GFXLlamadaDibujo& importe = *textos[textos.size() - 2];
            EXPECT_NE(importe.texto.find_first_of("0123456789"), std::string::npos) << importe.texto;
            EXPECT_LE(f->TextWidth(importe.texto.c_str()), importe.rc.Width()) << importe.texto;
            importes.push_back(importe.texto);
        }
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& falta : GFXFaltasTexto())
            EXPECT_FALSE(falta.tipo == GFXFaltaTexto::kCortado &&
                         std::find(importes.begin(), importes.end(), falta.texto) != importes.end())
                << falta.texto << " is cut";
        GFXBorrarFaltasTexto();
    }
    // The fixture means something only where a language's widest fee leaves the widest face.
    EXPECT_TRUE(algunaEstrecha);
}

// ---- offers screen -------------------------------------------------------------------------------

class Ofertas : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        CPantallaOfertas::s_nEquipo = 0;
        CPantallaOfertas::s_pElegirEquipo = &Elegir;
        s_nElegido = 0;
        s_nVeces = 0;
        s_aExcluidos.clear();
        PeticionFichaJugador() = CPeticionFichaJugador();
    }
    void TearDown() override
    {
        CPantallaOfertas::s_pElegirEquipo = nullptr;
        CPantallaOfertas::s_nEquipo = 0;
        PeticionFichaJugador() = CPeticionFichaJugador();
        PruebaClubVentana::TearDown();
    }
    static int Elegir(CPantallaOfertas*, const CLista<uint32_t>& excluidos)
    {
        ++s_nVeces;
        s_aExcluidos.assign(excluidos.begin(), excluidos.end());
        return static_cast<int>(s_nElegido);
    }
    static inline uint32_t s_nElegido = 0;
    static inline int s_nVeces = 0;
    static inline std::vector<uint32_t> s_aExcluidos;
};

TEST_F(Ofertas, TheChosenSquadAndItsScrollBar)
{
    struct Caso {
        int jugadores;
        bool barra;
    };
    for (const Caso c : {Caso{5, false}, Caso{20, false}, Caso{21, true}, Caso{25, true}}) {
        SCOPED_TRACE(c.jugadores);
        Equipo(kRival).m_aPlantilla.RemoveAll();
        Plantilla(kRival, c.jugadores);
        CPantallaOfertas::s_nEquipo = 0;
        CPantallaOfertas p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.Fila(0).GetJugador(), nullptr) << "nothing shown before a club is chosen";
        s_nElegido = kRival;
        ASSERT_TRUE(Pulsar(&p.BotonBuscar()));
        EXPECT_EQ(s_nVeces, 1);
        EXPECT_EQ(CPantallaOfertas::s_nEquipo, kRival);
        EXPECT_STREQ(p.NombreEquipo().GetText(), "Sur");
        EXPECT_EQ(p.Scroll().IsCreated(), c.barra);
        if (c.barra) {
            EXPECT_EQ(p.Scroll().GetRange(), c.jugadores);
            EXPECT_EQ(p.Scroll().GetPage(), 21);
        }
        for (int i = 0; i < CPantallaOfertas::kFilas; ++i)
            EXPECT_EQ(p.Fila(i).GetJugador() != nullptr, i < c.jugadores) << "row " << i;
        s_nVeces = 0;
    }
}

TEST_F(Ofertas, TheSameClubAgainDoesNotRebuildAndNoChoiceChangesNothing)
{
    Plantilla(kRival, 25);
    Plantilla(kOtro, 3);
    CPantallaOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    s_nElegido = kRival;
    ASSERT_TRUE(Pulsar(&p.BotonBuscar()));
    ASSERT_TRUE(Pulsar(p.Scroll().GetArrowDown()));
    ASSERT_TRUE(Pulsar(p.Scroll().GetArrowDown()));
    ASSERT_EQ(p.Scroll().GetPos(), 2);
    for (uint32_t eleccion : {kRival, 0u}) {
        s_nElegido = eleccion;
        ASSERT_TRUE(Pulsar(&p.BotonBuscar()));
        EXPECT_EQ(p.Scroll().GetPos(), 2) << eleccion;
        EXPECT_EQ(CPantallaOfertas::s_nEquipo, kRival);
    }
    s_nElegido = kOtro;
    ASSERT_TRUE(Pulsar(&p.BotonBuscar()));
    EXPECT_FALSE(p.Scroll().IsCreated());
    EXPECT_STREQ(p.NombreEquipo().GetText(), "Este");
}

TEST_F(Ofertas, TheManagersClubAndHisAffiliateCannotBeChosen)
{
    struct Caso {
        int opcionFilial;
        uint16_t filial;
        std::vector<uint32_t> excluidos;
    };
    const Caso casos[] = {
        {0, 30, {10}},
        {1, 30, {10, 30}},
        {1, 0, {10}},
        {1, 5, {5, 10}},  // kept sorted
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filial);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FILIAL, static_cast<uint32_t>(c.opcionFilial));
        Club().m_nFilial = c.filial;
        CPantallaOfertas p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_TRUE(Pulsar(&p.BotonBuscar()));
        EXPECT_EQ(s_aExcluidos, c.excluidos);
    }
    Club().m_nFilial = 0;
}

TEST_F(Ofertas, TheClubIsRememberedAcrossTheCardAndForgottenOnBack)
{
    ImagenesNavegacion();
    Plantilla(kRival, 4);
    {
        CPantallaOfertas p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        s_nElegido = kRival;
        CGFXGuion g;
        g.Click(&p.BotonBuscar());
        g.Click(&p.Fila(2));
        EXPECT_EQ(g.EjecutarModal(p), 955);
        EXPECT_EQ(PeticionFichaJugador().m_pJugador, EnHueco(3, kRival));
        EXPECT_EQ(PeticionFichaJugador().m_bOtroClub, 0);
    }
    EXPECT_EQ(CPantallaOfertas::s_nEquipo, kRival);
    {
        // Back from the card: the same squad at once; then back to the hub forgets it.
        CPantallaOfertas p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.Fila(0).GetJugador(), EnHueco(1, kRival));
        EXPECT_STREQ(p.NombreEquipo().GetText(), "Sur");
        CGFXGuion g;
        g.Click(GFXBuscarControl(&p, 900));
        EXPECT_EQ(g.EjecutarModal(p), 900);
    }
    EXPECT_EQ(CPantallaOfertas::s_nEquipo, 0u);
    CPantallaOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(p.Fila(0).GetJugador(), nullptr);
}

TEST_F(Ofertas, APlayerAlreadyInTheSquadIsRefusedWithAMessage)
{
    Plantilla(kRival, 3);
    EnHueco(2, kRival)->m_Contrato.m_nEquipo = static_cast<uint16_t>(kClub);  // ours, on loan there
    CPantallaOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    s_nElegido = kRival;
    ASSERT_TRUE(Pulsar(&p.BotonBuscar()));
    bool mensaje = false;
    CGFXGuion g;
    g.Click(&p.Fila(1));
    g.Accion([&mensaje] {
        auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
        ASSERT_NE(m, nullptr);
        std::string t = m->Texto().GetText();
        for (char& ch : t)
            if (ch == '\n')
                ch = ' ';
        EXPECT_EQ(t, tx_MIXED::TX_ESTUYO);
        mensaje = true;
        ASSERT_TRUE(GFXPostClickId(m, GFX_MB_ACEPTAR));
    });
    g.Terminar(1);
    EXPECT_EQ(g.EjecutarModal(p), 1) << "the screen stays";
    EXPECT_TRUE(mensaje);
    EXPECT_EQ(PeticionFichaJugador().m_pJugador, nullptr);
}

TEST_F(Ofertas, ParametersAndRatingSetTheManagersOption)
{
    CPantallaOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    struct Paso {
        uint32_t id;
        int opcion;
    };
    for (const Paso s : {Paso{502, 0}, Paso{501, 1}, Paso{502, 0}}) {
        SCOPED_TRACE(s.id);
        ASSERT_TRUE(PulsarId(&p, s.id));
        EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA), s.opcion);
        EXPECT_EQ(p.Vista().m_Parametros.GetCheck() != 0, s.opcion == 1);
        EXPECT_EQ(p.Vista().m_Calificacion.GetCheck() != 0, s.opcion == 0);
    }
}

}  // namespace

namespace {

// A line's average, position, fee and years stand inside their own heads, in every language: the
// average's and the role's heads took the room their captions need in the heads' face ("MOY", "ROLE")
// from the position's and the years', and the cells moved with them.
TEST_F(UltimosFichajes, TheCellsFromTheAverageOnStandUnderTheirHeads)
{
    CIdiomaRestaurado idioma(true);
    Fichaje("Velarte", kClub, kRival, kDivision, 0, 17, 5, 49, 0, 3, 4);
    EnCadaIdioma([&](CPantallaUltimosFichajes& p, const CGFXFontInfo& fuente) {
        CListaMultiColumna* lista = p.GetLista(0);
        ASSERT_NE(lista, nullptr);
        const auto dibujo = Dibujar();
        const struct {
            std::string texto;
            int cabecera;
        } celdas[] = {{"49", 4}, {tx_MIXED::TX_DEMARC1[3], 6}, {"4", 8}};
        for (const auto& c : celdas) {
            SCOPED_TRACE(c.texto);
            const CRectangulo cabecera = lista->Cabecera(c.cabecera).GetRect();
            int vistos = 0;
            for (const GFXLlamadaDibujo& d : dibujo) {
                if (d.operacion != "Text" || d.ventana != &p.Linea(0) || d.texto != c.texto)
                    continue;
                ++vistos;
                // The ink of a centred text in its box (the record's box in the screen's coordinates, as
                // the list's).
                const int ancho = fuente.TextWidth(d.texto.c_str());
                const int izquierda = (d.rc.left + d.rc.right - ancho) / 2 - lista->GetRect().left;
                EXPECT_GE(izquierda, cabecera.left) << "under " << lista->Cabecera(c.cabecera).GetText();
                EXPECT_LE(izquierda + ancho, cabecera.right) << "under " << lista->Cabecera(c.cabecera).GetText();
            }
            EXPECT_EQ(vistos, 1);
        }
    });
}

}  // namespace
