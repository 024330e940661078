// The column sets of the eighteen list kinds: captions, tooltips, widths, header pictures, styles, ids and column types.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klb8dlgordenacion.h"

namespace {

// Header designs other than a numbered bar.
enum : int {
    kColDisenoLista = -1,  // the list's own first-column pictures
    kColDisenoTam = -2,
    kColDisenoTro = -3,
    kColDisenoH = -4,      // with its mask barr_h_alpha
    kColDisenoH2 = -5,
};
constexpr uint32_t kColEstilo = 0x60000;
constexpr uint32_t kColEstiloFinal = 0x60800;
constexpr uint32_t kColEstiloPrimera = 0x70800;

using ColTexto = const char* const*;

struct CColumnaLista {
    ColTexto caption;  // null: no caption
    ColTexto tooltip;
    int tipo;
    uint32_t id;
    int ancho;         // 0: the size of the design's selected picture
    int diseno;
    int mascara;       // bar number of the mask; 0 none
    uint32_t estilo;
};

namespace M = tx_MIXED;
namespace O = tx_klb8dlgordenacion;

// The outer columns shared by kinds 0 to 2.
const CColumnaLista kColNumero = {&M::TX_NUMERO, &O::TEXTO_DORSALJUGADOR, 0, 4001, 50, kColDisenoLista, 0, kColEstiloPrimera};
const CColumnaLista kColJugador = {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 95, 2, 0, kColEstilo};
const CColumnaLista kColEnergia = {&M::TX_EN, &O::TX_TOOL_ENERGIAJUGADOR, 14, 4013, 21, 3, 0, kColEstilo};
// The average's, the role's and the position's heads as wide as their longest caption needs in the
// heads' own bold face ("MOY", "ROLE", "RÔLE"), the middle blocks a little narrower for it; every
// head whose column outgrew the 20-pixel bar takes a bar as long as any.
namespace J = ColumnasJugador;
const CColumnaLista kColMedia = {&M::TX_ME, &O::TX_TOOL_MEDIAJUGADOR, 6, 4007, J::kXRol - J::kXMedia, 4, 0, kColEstilo};
const CColumnaLista kColRol = {&M::TX_ROL, &O::TX_TOOL_ROLJUGADOR, 9, 4010, J::kXDem - J::kXRol, 4, 0, kColEstilo};

const CColumnaLista kColMedioGenerales[] = {
    {&M::TX_VE, &O::TEXTO_VELOCIDADJUGADOR, 2, 4003, J::kAnchoMedio[0][0], 3, 0, kColEstilo},
    {&M::TX_RE, &O::TEXTO_RESISTENCIAJUGADOR, 4, 4005, J::kAnchoMedio[0][1], 4, 0, kColEstilo},
    {&M::TX_AG, &O::TEXTO_AGRESIVIDADJUGADOR, 3, 4004, J::kAnchoMedio[0][2], 3, 0, kColEstilo},
    {&M::TX_CA, &O::TEXTO_CALIDADJUGADOR, 5, 4006, J::kAnchoMedio[0][3], 3, 0, kColEstilo},
    {&M::TX_EF, &O::TX_TOOL_EFORMAJUGADOR, 15, 4014, J::kAnchoMedio[0][4], 3, 0, kColEstilo},
    {&M::TX_MO, &O::TX_TOOL_MORALJUGADOR, 7, 4008, J::kAnchoMedio[0][5], 4, 0, kColEstilo},
};
const CColumnaLista kColMedioEspecificas[] = {
    {&M::TX_PO, &O::TX_TOOL_PORTEROJUGADOR, 18, 4020, J::kAnchoMedio[1][0], 3, 0, kColEstilo},
    {&M::TX_ENT, &O::TX_TOOL_ENTRADAJUGADOR, 17, 4021, J::kAnchoMedio[1][1], 4, 0, kColEstilo},
    {&M::TX_PA, &O::TX_TOOL_PASEJUGADOR, 19, 4023, J::kAnchoMedio[1][2], 3, 0, kColEstilo},
    {&M::TX_RG, &O::TX_TOOL_REGATEJUGADOR, 20, 4024, J::kAnchoMedio[1][3], 3, 0, kColEstilo},
    {&M::TX_RM, &O::TX_TOOL_REMATEJUGADOR, 50, 4022, J::kAnchoMedio[1][4], 3, 0, kColEstilo},
    {&M::TX_TI, &O::TX_TOOL_TIROJUGADOR, 13, 4049, J::kAnchoMedio[1][5], 3, 0, kColEstilo},
};
const CColumnaLista kColMedioTiro[] = {
    {&M::TX_GOLESPENALTY, &O::TX_TOOL_PENEALTYJUGADOR, 33, 4015, J::kAnchoMedio[2][0], 7, 0, kColEstilo},
    {&M::TX_FIZQ, &O::TX_TOOL_FIZQJUGADOR, 34, 4016, J::kAnchoMedio[2][1], 8, 0, kColEstilo},
    {&M::TX_FDER, &O::TX_TOOL_FDERJUGADOR, 35, 4017, J::kAnchoMedio[2][2], 9, 0, kColEstilo},
    {&M::TX_CIZQ, &O::TX_TOOL_CIZQJUGADOR, 37, 4018, J::kAnchoMedio[2][3], 4, 0, kColEstilo},
    {&M::TX_CDER, &O::TX_TOOL_CDERJUGADOR, 36, 4019, J::kAnchoMedio[2][4], 10, 0, kColEstilo},
};

// The header pictures of a design: selected, normal and mask.
void ColImagenes(CListaMultiColumna& lista, int diseno, int mascara, CGFXSurface*& on, CGFXSurface*& off,
                 CGFXSurface*& alfa)
{
    on = off = alfa = nullptr;
    switch (diseno) {
    case kColDisenoLista:
        on = &lista.m_SupCabeceraOn;
        off = &lista.m_SupCabeceraOff;
        alfa = &lista.m_SupCabeceraAlpha;
        break;
    case kColDisenoTam:
        on = &g_BarraTamOn;
        off = &g_BarraTamOff;
        break;
    case kColDisenoTro:
        on = &g_BarraTroOn;
        off = &g_BarraTroOff;
        break;
    case kColDisenoH:
        on = &g_BarraHOn;
        off = &g_BarraHOff;
        alfa = &g_BarraHAlpha;
        break;
    case kColDisenoH2:
        on = &g_BarraH2On;
        off = &g_BarraH2Off;
        break;
    default:
        if (diseno >= 1 && diseno <= kNumBarras) {
            on = &g_aBarraOn[diseno - 1];
            off = &g_aBarraOff[diseno - 1];
        }
        break;
    }
    if (mascara >= 1 && mascara <= kNumBarras)
        alfa = &g_aBarraAlpha[mascara - 1];
    auto vacia = [](CGFXSurface*& s) {
        if (s && s->IsEmpty())
            s = nullptr;
    };
    vacia(on);
    vacia(off);
    vacia(alfa);
}

}  // namespace

// Builds a clickable set: the strip, the headers left to right, the rest closed.
struct CConstructorColumnas {
    static void Clicables(CListaMultiColumna& lista, int anchoTira, const CColumnaLista* const* cols, int n)
    {
        lista.Move(CRectangulo(lista.m_nX, lista.m_nY, lista.m_nX + anchoTira, lista.m_nY + CListaMultiColumna::kAltoCabecera),
                   true);
        int x = 0;
        for (int k = 0; k < n && k < CListaMultiColumna::kNumCabeceras; ++k) {
            const CColumnaLista& c = *cols[k];
            CGFXSurface *on, *off, *alfa;
            ColImagenes(lista, c.diseno, c.mascara, on, off, alfa);
            int ancho = c.ancho;
            int alto = CListaMultiColumna::kAltoCabecera;
            if (ancho == 0) {
                ancho = on ? on->Width() : 0;
                alto = on ? on->Height() : 0;
            }
            CBotonCabecera& b = lista.m_aCabeceras[k];
            b.Create(&lista, CRectangulo(x, 0, x + ancho, alto), c.caption ? *c.caption : "", c.estilo, c.id,
                     CColor(255, 255, 255), CColor::Ninguno());
            // A caption that runs longer in a language than its column takes a narrower face.
            b.SetFont(GFXFuenteQueCabe({"helneb9", "helncb9", "helncr9"}, c.caption ? *c.caption : "", ancho - 2), false);
            b.SetToolTipText(c.tooltip ? *c.tooltip : "", false);
            b.SetData(static_cast<uintptr_t>(c.tipo));
            b.FreeImage();
            if (on)
                b.SetImage(on, alfa, 2, 0, 50, 0);
            if (off)
                b.SetImage(off, alfa, 0, 0, 50, 0);
            x += ancho;
        }
        for (int k = n; k < CListaMultiColumna::kNumCabeceras; ++k)
            lista.m_aCabeceras[k].Close();
        for (CGFXStaticControl& f : lista.m_aCabecerasFijas)
            f.Close();
    }

    struct Fija {
        ColTexto caption;
        ColTexto tooltip;
        int x, ancho;
    };

    static void Fijas(CListaMultiColumna& lista, const Fija* cols, int n, bool encendida)
    {
        lista.Move(CRectangulo(lista.m_nX, lista.m_nY, lista.m_nX + 378, lista.m_nY + CListaMultiColumna::kAltoCabecera),
                   true);
        CGFXSurface& fondo = encendida ? lista.m_SupCabeceraOn : lista.m_SupCabeceraOff;
        // The strip's picture is a block under its first columns: a column that runs past its end (the
        // name's) keeps its caption on the block, centred there, so that no caption stands half on the
        // block and half off it (GIOCATORE, JUGADOR ran over its edge). Both tabs' pictures have the
        // same block, so a caption stays where it is from one tab to the other.
        const int bloque = fondo.IsEmpty() ? 0 : fondo.Width();
        for (int k = 0; k < n && k < CListaMultiColumna::kNumCabeceras; ++k) {
            CGFXStaticControl& f = lista.m_aCabecerasFijas[k];
            int derecha = cols[k].x + cols[k].ancho;
            if (cols[k].x < bloque && derecha > bloque)
                derecha = bloque;
            f.Create(&lista, CRectangulo(cols[k].x, 0, derecha, CListaMultiColumna::kAltoCabecera), *cols[k].caption,
                     2048, 0, CColor(255, 255, 255), CColor::Ninguno());
            f.SetFont(GFXFuenteQueCabe({"helneb9", "helncb9", "helncr9"}, *cols[k].caption, derecha - cols[k].x - 2),
                      false);
            f.SetToolTipText(*cols[k].tooltip, false);
        }
        for (int k = n; k < CListaMultiColumna::kNumCabeceras; ++k)
            lista.m_aCabecerasFijas[k].Close();
        for (CBotonCabecera& b : lista.m_aCabeceras)
            b.Close();
        lista.FreeImage(0);
        if (!fondo.IsEmpty())
            lista.SetImage(&fondo, lista.m_SupCabeceraAlpha.IsEmpty() ? nullptr : &lista.m_SupCabeceraAlpha, 0, 0, 50,
                           0);
    }

    // Kinds 0 to 2: the outer columns of the variant around the kind's middle block.
    static void DeJugador(CListaMultiColumna& lista, const CColumnaLista* medio, int nMedio)
    {
        static const CColumnaLista kEdad = {&M::TX_EDAD, &O::TX_TOOL_EDAD, 46, 4045, 37, 18, 0, kColEstilo};
        static const CColumnaLista kSueldo = {&M::TX_SUELDO, &O::TX_TOOL_SUELDO, 10, 4011, 56, 19, 0, kColEstilo};
        // The insurance's head takes seven pixels of the cost's, whole in the heads' face ("ASSURANCE").
        static const CColumnaLista kSeguro = {&M::TX_SEGURO_CORTO, &O::TX_TOOL_SEGURO, 42, 4041, 64, 20, 0, kColEstilo};
        static const CColumnaLista kCoste = {&M::TX_COSTE, &O::TX_TOOL_COSTE_SEG, 47, 4040, 63, 21, 21, kColEstiloFinal};
        static const CColumnaLista kDem = {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, 8, 4009, J::kFinDem - J::kXDem, 13, 0,
                                           kColEstilo};
        static const CColumnaLista kDemFinal = {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, 8, 4009, 378 - J::kXDem, 6, 6,
                                                kColEstiloFinal};
        static const CColumnaLista kFicha = {&M::TX_FICHA, &O::TEXTO_SUELDOANUALJUGADOR, 10, 4043, 55, 15, 0, kColEstilo};
        static const CColumnaLista kAnos46 = {&M::TX_ANOS, &O::TX_TOOL_RESTODURACIONCONTRATO, 12, 4012, 46, 41, 41,
                                              kColEstiloFinal};
        // Variant 2's years as wide as their longest head needs ("YEARS"), the wage's the room of its
        // longest ("INGAGGIO").
        static const CColumnaLista kAnos40 = {&M::TX_ANOS, &O::TX_TOOL_RESTODURACIONCONTRATO, 12, 4012, 40, 23, 23,
                                              kColEstiloFinal};
        static const CColumnaLista kJugador115 = {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 115, 60, 60,
                                                  kColEstiloFinal};
        // The age in the energy's place, the name's column giving it the room its heading needs: the
        // German ALTER whole in the condensed bold face.
        static const CColumnaLista kJugador80 = {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 80, 2, 0, kColEstilo};
        static const CColumnaLista kEdad36 = {&M::TX_EDAD, &O::TX_TOOL_EDAD, 46, 4045, 36, 5, 0, kColEstilo};
        const CColumnaLista* cols[CListaMultiColumna::kNumCabeceras];
        int n = 0;
        auto poner = [&](const CColumnaLista& c) {
            if (n < CListaMultiColumna::kNumCabeceras)
                cols[n++] = &c;
        };
        auto medioBloque = [&] {
            for (int i = 0; i < nMedio; ++i)
                poner(medio[i]);
        };
        int ancho = 378;
        switch (lista.GetVariante()) {
        case 0:
            ancho = 593;
            poner(kColNumero), poner(kColJugador), poner(kColEnergia), medioBloque(), poner(kColMedia), poner(kColRol),
                poner(kDem), poner(kEdad), poner(kSueldo), poner(kSeguro), poner(kCoste);
            break;
        case 1:
            ancho = 474;
            poner(kColNumero), poner(kColJugador), poner(kColEnergia), medioBloque(), poner(kColMedia), poner(kColRol),
                poner(kDem), poner(kFicha), poner(kAnos46);
            break;
        case 2:
            ancho = 387;
            poner(kJugador115), medioBloque(), poner(kColMedia), poner(kColRol), poner(kFicha), poner(kAnos40);
            break;
        case 4:
            poner(kColNumero), poner(kJugador80), poner(kEdad36), medioBloque(), poner(kColMedia), poner(kColRol),
                poner(kDemFinal);
            break;
        default:
            poner(kColNumero), poner(kColJugador), poner(kColEnergia), medioBloque(), poner(kColMedia), poner(kColRol),
                poner(kDemFinal);
            break;
        }
        Clicables(lista, ancho, cols, n);
    }

    template <size_t N>
    static void Tabla(CListaMultiColumna& lista, int ancho, const CColumnaLista (&tabla)[N])
    {
        const CColumnaLista* cols[N];
        for (size_t i = 0; i < N; ++i)
            cols[i] = &tabla[i];
        Clicables(lista, ancho, cols, static_cast<int>(N));
    }
};

void CListaMultiColumna::ColumnasGenerales() { CConstructorColumnas::DeJugador(*this, kColMedioGenerales, 6); }
void CListaMultiColumna::ColumnasEspecificas() { CConstructorColumnas::DeJugador(*this, kColMedioEspecificas, 6); }
void CListaMultiColumna::ColumnasTiro() { CConstructorColumnas::DeJugador(*this, kColMedioTiro, 5); }

void CListaMultiColumna::ColumnasEstadisticas()
{
    static const CColumnaLista kTabla[] = {
        kColNumero,
        kColJugador,
        {&O::TEXT_COLPJ, &O::TX_TOOL_PARTJUGADOS, 21, 4025, 21, 3, 0, kColEstilo},
        {&O::TEXT_COLMJ, &O::TX_TOOL_MINJUGADOS, 22, 4026, 29, 7, 0, kColEstilo},
        // The player of the match's head (MOM) takes six pixels of the possession's, the sendings
        // off's (S.OFF) three of the passes', each whole in a bold face on a bar as wide as its column.
        {&O::TEXT_COLPOSES, &O::TX_TOOL_POSESION, 23, 4027, 43, 24, 0, kColEstilo},
        {&O::TEXT_COLJP, &O::TX_TOOL_JUGADORPART, 24, 4028, 27, 7, 0, kColEstilo},
        {&O::TEXT_COLGOL, &O::TX_TOOL_GOLES, 25, 4035, 35, 25, 0, kColEstilo},
        {&O::TEXT_COLTIROS, &O::TX_TOOL_TIROS, 26, 4031, 51, 14, 0, kColEstilo},
        {&O::TEXT_COLPASES, &O::TX_TOOL_PASES, 27, 4032, 54, 20, 0, kColEstilo},
        {&O::TEXT_COLENTR, &O::TX_TOOL_ENTRADAS, 16, 4033, 51, 14, 0, kColEstilo},
        {&O::TEXT_COLPAR, &O::TX_TOOL_PARADAS, 28, 4034, 35, 12, 0, kColEstilo},
        {nullptr, &O::TX_TOOL_TARJAMARILLAS, 29, 4029, 21, kColDisenoTam, 0, kColEstilo},
        {nullptr, &O::TX_TOOL_TARJROJAS, 30, 4030, 21, kColDisenoTro, 0, kColEstilo},
        {&O::TEXT_COLEXP, &O::TX_TOOL_EXPULSIONES, 31, 4036, 31, 10, 0, kColEstilo},
        {nullptr, &O::TX_TOOL_LESIONES, 32, 4037, 39, kColDisenoH, 0, kColEstiloFinal},
    };
    CConstructorColumnas::Tabla(*this, 603, kTabla);
}

int CListaMultiColumna::SemanasLesionDeMas()
{
    const CGFXFontInfo* cara = GFXGetFontInfo("helncb9");
    const int palabra = cara ? cara->TextWidth(M::TX_SEMANAS) + 4 : 0;
    return std::clamp(palabra - kAnchoSemanasLesion, 0, 40);
}

void CListaMultiColumna::ColumnasLesiones()
{
    static const CColumnaLista kTabla[] = {
        {&O::TEXTO_S_MED, &O::TX_TOOL_FISIO, 39, 4038, 37, 43, 43, kColEstiloPrimera},
        kColJugador,
        // The role's head (ROLE) takes four pixels of the position's, the insurance's
        // (ASSURANCE) four of the price's, each whole in a bold face.
        {&M::TX_ROL, &O::TX_TOOL_ROLJUGADOR, 9, 4010, 30, 9, 0, kColEstilo},
        {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, 8, 4009, 30, 11, 6, kColEstiloFinal},
        {&M::TX_TIPO_LESION, &O::TX_TOOL_TIPO_LESION, 40, 4044, 180, 45, 0, kColEstilo},
        {&M::TX_SEMANAS, &O::TX_TOOL_SEM, 41, 4042, kAnchoSemanasLesion, 13, 0, kColEstilo},
        {nullptr, &O::TX_TOOL_HOSPITAL, 38, 4037, 22, kColDisenoH2, 0, kColEstilo},
        {&M::TX_PRECIO, &O::TX_TOOL_PRECIO, 44, 4043, 47, 14, 0, kColEstilo},
        {&M::TX_SEGURO_CORTO, &O::TX_TOOL_SEGURO, 43, 4041, 59, 50, 0, kColEstilo},
        {&M::TX_COSTE, &O::TX_TOOL_COSTE_LESION, 45, 4040, 49, 44, 44, kColEstiloFinal},
    };
    // The weeks' head writes the whole word ("SEMANAS", "SETTIMANE"): where the language's word needs
    // more than its column, the column takes the room from the injury's before it, and shows the
    // price's bar, as long as any of the strip's.
    constexpr int kLesion = 4, kSemanas = 5, kPrecio = 7;
    const int mas = SemanasLesionDeMas();
    CColumnaLista tabla[std::size(kTabla)];
    std::copy(std::begin(kTabla), std::end(kTabla), tabla);
    tabla[kLesion].ancho -= mas;
    tabla[kSemanas].ancho += mas;
    if (mas > 0)
        tabla[kSemanas].diseno = tabla[kPrecio].diseno;
    CConstructorColumnas::Tabla(*this, 581, tabla);
}

void CListaMultiColumna::ColumnasBasicas()
{
    static const CColumnaLista kTabla[] = {
        // The average's and the role's heads as in the player lists, out of the position's room.
        kColNumero, kColJugador, kColMedia, kColRol,
        {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, 8, 4009, 27, 6, 6, kColEstiloFinal},
    };
    CConstructorColumnas::Tabla(*this, 229, kTabla);
}

void CListaMultiColumna::ColumnasContrato()
{
    static const CColumnaLista kTabla[] = {
        {&M::TX_NUMERO, &O::TEXTO_DORSALJUGADOR, 0, 4001, 0, 30, 30, kColEstiloPrimera},
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 0, 2, 0, kColEstilo},
        // The average's and the role's heads as wide as their captions need in the heads' face ("MOY",
        // "ROLE"), out of the position's, the price's, the wage's and the years' room, each of those
        // still holding its own longest caption ("VALEUR", "INGAGGIO", "YEARS").
        {&M::TX_ME, &O::TX_TOOL_MEDIAJUGADOR, 6, 4007, 27, 4, 0, kColEstilo},
        {&M::TX_MO, &O::TX_TOOL_MORALJUGADOR, 7, 4009, 20, 3, 0, kColEstilo},
        {&M::TX_ROL, &O::TX_TOOL_ROLJUGADOR, 9, 4010, 30, 4, 0, kColEstilo},
        {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, 8, 4009, 30, 13, 0, kColEstilo},
        {&M::TX_PRECIOJUGADOR, &O::TX_TOOL_COSTE, 11, 4048, 52, 15, 0, kColEstilo},
        {&M::TX_FICHA, &O::TEXTO_SUELDOANUALJUGADOR, 10, 4043, 53, 15, 0, kColEstilo},
        {&M::TX_ANOS, &O::TX_TOOL_RESTODURACIONCONTRATO, 12, 4012, 37, 41, 41, kColEstiloFinal},
    };
    CConstructorColumnas::Tabla(*this, 403, kTabla);
}

void CListaMultiColumna::ColumnasPosicion()
{
    static const CColumnaLista kTabla[] = {
        {&M::TX_NUMERO, &O::TEXTO_DORSALJUGADOR, 0, 4001, 0, 30, 30, kColEstiloPrimera},
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 0, 2, 0, kColEstilo},
        // The role's head as wide as its caption needs in the heads' face ("ROLE"), out of the
        // position's; the last head takes what is left of the strip, not its picture's width.
        {&M::TX_ROL, &O::TX_TOOL_ROLJUGADOR, 9, 4010, 30, 4, 0, kColEstilo},
        {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, 8, 4009, 37, 52, 52, kColEstiloFinal},
    };
    CConstructorColumnas::Tabla(*this, 210, kTabla);
}

void CListaMultiColumna::ColumnasUltimosFichajes()
{
    static const CColumnaLista kTabla[] = {
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 0, 4002, 100, 48, 48, kColEstiloPrimera},
        {&O::TEXTO_FICHADOPOR, &O::TEXTO_FICHADOPOREQUIPO, 1, 4002, 122, 49, 0, kColEstilo},
        {&O::TEXTO_PROCEDENCIA, &O::TEXTO_PROCEDENCIAEQUIPO, 2, 4010, 122, 49, 0, kColEstilo},
        {&O::TEXTO_FECHA, &O::TEXTO_FECHACONTRATO, 3, 4009, 55, 15, 0, kColEstilo},
        // The average's and the role's heads as wide as their captions need in the heads' face, out of the
        // position's and the years' room ("YEARS" stays whole).
        {&M::TX_ME, &M::TX_MEDIA, 4, 4044, 27, 4, 0, kColEstilo},
        {&M::TX_ROL, &O::TEXTO_ROLJUGADOR, 5, 4042, 30, 4, 0, kColEstilo},
        {&M::TX_DEM, &M::TX_DEMARCACION, 6, 4037, 30, 13, 0, kColEstilo},
        {&M::TX_PRECIOJUGADOR, &O::TEXTO_FICHAJUGADOR, 7, 4043, 55, 15, 0, kColEstilo},
        {&M::TX_ANOS, &O::TEXTO_DURACIONCONT, 8, 4040, 38, 41, 41, kColEstiloFinal},
    };
    CConstructorColumnas::Tabla(*this, 579, kTabla);
}

void CListaMultiColumna::ColumnasMercado()
{
    static const CColumnaLista kTabla[] = {
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 100, 48, 48, kColEstiloPrimera},
        {&M::TX_EQUIPO, &O::TX_TOOL_EQUIPO_JUG, 48, 4047, 122, 49, 0, kColEstilo},
        {&M::TX_NACIONALIDAD, &O::TX_TOOL_NACIONALIDAD, 49, 4046, 96, 50, 0, kColEstilo},
        // The average's head as wide as its caption needs in the heads' face ("MOY"), out of the role's.
        {&M::TX_ME, &M::TX_MEDIA, 6, 4044, 27, 4, 0, kColEstilo},
        {&M::TX_ROL, &O::TEXTO_ROLJUGADOR, 9, 4042, 31, 6, 6, kColEstiloFinal},
    };
    CConstructorColumnas::Tabla(*this, 376, kTabla);
}

void CListaMultiColumna::ColumnasMinimas()
{
    static const CColumnaLista kTabla[] = {
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 100, 48, 48, kColEstiloFinal},
        // The average's head as wide as its caption needs in the heads' face ("MOY"), out of the role's.
        {&M::TX_ME, &M::TX_MEDIA, 6, 4044, 27, 4, 0, kColEstilo},
        {&M::TX_ROL, &O::TEXTO_ROLJUGADOR, 9, 4042, 31, 6, 6, kColEstiloFinal},
    };
    CConstructorColumnas::Tabla(*this, 158, kTabla);
}

void CListaMultiColumna::ColumnasFicha()
{
    static const CColumnaLista kTabla[] = {
        {&M::TX_NUMERO, &O::TEXTO_DORSALJUGADOR, 0, 4001, 0, 53, 53, kColEstiloPrimera},
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 0, 54, 0, kColEstilo},
        {&M::TX_ME, &M::TX_MEDIA, 6, 4044, 0, 10, 0, kColEstilo},
        {&M::TX_ROL, &O::TEXTO_ROLJUGADOR, 9, 4042, 0, 7, 0, kColEstilo},
        {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, 8, 4009, 0, 55, 0, kColEstilo},
        {&M::TX_PRECIOJUGADOR, &O::TX_TOOL_COSTE, 11, 4048, 0, 56, 0, kColEstilo},
        {&M::TX_FICHA, &O::TEXTO_SUELDOANUALJUGADOR, 10, 4043, 0, 57, 0, kColEstilo},
        {&M::TX_ANOS, &O::TX_TOOL_RESTODURACIONCONTRATO, 12, 4012, 0, 58, 58, kColEstiloFinal},
    };
    CConstructorColumnas::Tabla(*this, 460, kTabla);
}

void CListaMultiColumna::ColumnasJuveniles()
{
    static const CColumnaLista kTabla[] = {
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 131, 59, 59, kColEstiloFinal},
        kColMedia,
        kColRol,
        {&M::TX_FICHA, &O::TEXTO_SUELDOANUALJUGADOR, 10, 4043, 55, 15, 0, kColEstilo},
        // The average's and the role's heads as in the player lists, out of the age's room ("ALTER").
        {&M::TX_EDAD, &O::TX_TOOL_EDAD, 46, 4045, 39, 44, 44, kColEstilo},
    };
    CConstructorColumnas::Tabla(*this, 282, kTabla);
}

void CListaMultiColumna::ColumnasReducidas()
{
    static const CColumnaLista kTabla[] = {
        {&M::TX_NUMERO, &O::TEXTO_DORSALJUGADOR, 0, 4001, 0, 1, 1, kColEstiloPrimera},
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 1, 4002, 0, 2, 0, kColEstiloFinal},
        {&M::TX_ME, &O::TX_TOOL_MEDIAJUGADOR, 6, 4007, 0, 3, 0, kColEstilo},
        {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, 8, 4009, 0, 6, 6, kColEstilo},
    };
    CConstructorColumnas::Tabla(*this, 210, kTabla);
}

// The fixed strips stand over the same columns as the clickable ones of their kinds.
void CListaMultiColumna::ColumnasGeneralesFijas()
{
    namespace J = ColumnasJugador;
    static const CConstructorColumnas::Fija kTabla[] = {
        {&M::TX_NUMERO, &O::TEXTO_DORSALJUGADOR, 0, 50},
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 50, 95},
        {&M::TX_EN, &O::TX_TOOL_ENERGIAJUGADOR, 145, 21},
        {&M::TX_VE, &O::TEXTO_VELOCIDADJUGADOR, J::XMedio(0, 0), J::kAnchoMedio[0][0]},
        {&M::TX_RE, &O::TEXTO_RESISTENCIAJUGADOR, J::XMedio(0, 1), J::kAnchoMedio[0][1]},
        {&M::TX_AG, &O::TEXTO_AGRESIVIDADJUGADOR, J::XMedio(0, 2), J::kAnchoMedio[0][2]},
        {&M::TX_CA, &O::TEXTO_CALIDADJUGADOR, J::XMedio(0, 3), J::kAnchoMedio[0][3]},
        {&M::TX_EF, &O::TX_TOOL_EFORMAJUGADOR, J::XMedio(0, 4), J::kAnchoMedio[0][4]},
        {&M::TX_MO, &O::TX_TOOL_MORALJUGADOR, J::XMedio(0, 5), J::kAnchoMedio[0][5]},
        {&M::TX_ME, &O::TX_TOOL_MEDIAJUGADOR, J::kXMedia, J::kXRol - J::kXMedia},
        {&M::TX_ROL, &O::TX_TOOL_ROLJUGADOR, J::kXRol, J::kXDem - J::kXRol},
        {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, J::kXDem, 376 - J::kXDem},
    };
    CConstructorColumnas::Fijas(*this, kTabla, 12, true);
}

void CListaMultiColumna::ColumnasEspecificasFijas()
{
    namespace J = ColumnasJugador;
    static const CConstructorColumnas::Fija kTabla[] = {
        {&M::TX_NUMERO, &O::TEXTO_DORSALJUGADOR, 0, 50},
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 50, 95},
        {&M::TX_EN, &O::TX_TOOL_ENERGIAJUGADOR, 145, 21},
        {&M::TX_PO, &O::TX_TOOL_PORTEROJUGADOR, J::XMedio(1, 0), J::kAnchoMedio[1][0]},
        {&M::TX_ENT, &O::TX_TOOL_ENTRADAJUGADOR, J::XMedio(1, 1), J::kAnchoMedio[1][1]},
        {&M::TX_PA, &O::TX_TOOL_PASEJUGADOR, J::XMedio(1, 2), J::kAnchoMedio[1][2]},
        {&M::TX_RG, &O::TX_TOOL_REGATEJUGADOR, J::XMedio(1, 3), J::kAnchoMedio[1][3]},
        {&M::TX_RM, &O::TX_TOOL_REMATEJUGADOR, J::XMedio(1, 4), J::kAnchoMedio[1][4]},
        {&M::TX_TI, &O::TX_TOOL_TIROJUGADOR, J::XMedio(1, 5), J::kAnchoMedio[1][5]},
        {&M::TX_ME, &O::TX_TOOL_MEDIAJUGADOR, J::kXMedia, J::kXRol - J::kXMedia},
        {&M::TX_ROL, &O::TX_TOOL_ROLJUGADOR, J::kXRol, J::kXDem - J::kXRol},
        {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, J::kXDem, 376 - J::kXDem},
    };
    CConstructorColumnas::Fijas(*this, kTabla, 12, true);
}

void CListaMultiColumna::ColumnasTiroFijas()
{
    namespace J = ColumnasJugador;
    static const CConstructorColumnas::Fija kTabla[] = {
        {&M::TX_NUMERO, &O::TEXTO_DORSALJUGADOR, 0, 50},
        {&M::TX_JUGADOR, &O::TX_TOOL_NOMBREJUGADOR, 50, 95},
        {&M::TX_EN, &O::TX_TOOL_ENERGIAJUGADOR, 145, 21},
        {&M::TX_GOLESPENALTY, &O::TX_TOOL_PENEALTYJUGADOR, J::XMedio(2, 0), J::kAnchoMedio[2][0]},
        {&M::TX_FIZQ, &O::TX_TOOL_FIZQJUGADOR, J::XMedio(2, 1), J::kAnchoMedio[2][1]},
        {&M::TX_FDER, &O::TX_TOOL_FDERJUGADOR, J::XMedio(2, 2), J::kAnchoMedio[2][2]},
        {&M::TX_CIZQ, &O::TX_TOOL_CIZQJUGADOR, J::XMedio(2, 3), J::kAnchoMedio[2][3]},
        {&M::TX_CDER, &O::TX_TOOL_CDERJUGADOR, J::XMedio(2, 4), J::kAnchoMedio[2][4]},
        {&M::TX_ME, &O::TX_TOOL_MEDIAJUGADOR, J::kXMedia, J::kXRol - J::kXMedia},
        {&M::TX_ROL, &O::TX_TOOL_ROLJUGADOR, J::kXRol, J::kXDem - J::kXRol},
        {&M::TX_DEM, &O::TX_TOOL_DEMJUGADOR, J::kXDem, 376 - J::kXDem},
    };
    CConstructorColumnas::Fijas(*this, kTabla, 11, false);
}
