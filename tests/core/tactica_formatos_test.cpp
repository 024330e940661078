// Tests of the tactic record's own operations: the editor-board conversion,
// the block and averages stream forms with their round trips and short
// streams, the name copy, the rescaling to the pitch, the type scaling, the
// shift of 20 positions, the line of a slot, the best substitute and the
// reorganisation of a computer team after a sending-off, row by row.
#include <cstring>
#include <vector>

#include "comun/flujo_limitado.h"
#include "core/tactica.h"
#include "platform/lienzo/lectorbinario.h"
#include "temporada_comun.h"

namespace {

// Raw editor-board records: the same four values in all 20 zones of all
// eleven entries.
std::vector<uint8_t> RegistrosEditor(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2)
{
    std::vector<uint8_t> b;
    for (int e = 0; e < 11 * 20; ++e)
        for (uint16_t v : {x1, y1, x2, y2}) {
            b.push_back(static_cast<uint8_t>(v & 0xFF));
            b.push_back(static_cast<uint8_t>(v >> 8));
        }
    return b;
}

void Rellenar(CEntradaTactica& e, int16_t inicio)
{
    for (int i = 0; i < CEntradaTactica::kNumValores; ++i)
        e.m_aValores[i] = static_cast<int16_t>(inicio + i);
    e.m_nAtaqueX = static_cast<int16_t>(inicio + 1000);
    e.m_nAtaqueY = static_cast<int16_t>(inicio + 1001);
    e.m_nDefensaX = static_cast<int16_t>(-inicio);
    e.m_nDefensaY = static_cast<int16_t>(inicio + 1003);
}

CTactica TacticaRellena()
{
    CTactica t;
    std::memset(&t, 0, sizeof(t));
    for (int s = 0; s < 11; ++s)
        Rellenar(t.m_aEntradas[s], static_cast<int16_t>(100 * s + 7));
    return t;
}

}  // namespace

TEST(TacticaFormatos, ConversionDelTableroDelEditor)
{
    struct Caso {
        uint16_t x1, y1, x2, y2;
        int16_t ax, ay, dx, dy;
    };
    const Caso casos[] = {
        {14, 12, 8, 9, 0, 0, 0, 0},             // the offsets themselves: the corner
        {0, 0, 0, 0, 0, 0, 0, 0},               // below the offsets: 0, not a wrapped value
        {412, 240, 406, 237, 396, 239, 396, 239},  // the far corner
        {500, 300, 65535, 65535, 396, 239, 396, 239},  // beyond it: clamped to the same
        // 199 * 396.115 / 398 = 198.06; 114 * 239.9375 / 228 = 119.97;
        // 100 * 396.115 / 398 = 99.53; 57 * 239.9375 / 228 = 59.98.
        {213, 126, 108, 66, 198, 119, 99, 59},
    };
    for (const Caso& c : casos) {
        const std::vector<uint8_t> b = RegistrosEditor(c.x1, c.y1, c.x2, c.y2);
        CNXReadBinaryFile f;
        ASSERT_TRUE(f.OpenMemory(b.data(), static_cast<int32_t>(b.size())));
        CTactica t;
        std::memset(&t, 0x55, sizeof(t));
        EXPECT_TRUE(t.LeerPosiciones(f));
        EXPECT_EQ(f.GetPosition(), 1760);
        for (int s : {0, 10}) {
            const CEntradaTactica& e = t.m_aEntradas[s];
            for (int i : {0, 19}) {
                EXPECT_EQ(CTactica::ArrayEntrada(e, 0)[i], c.ax) << c.x1;
                EXPECT_EQ(CTactica::ArrayEntrada(e, 1)[i], c.ay) << c.y1;
                EXPECT_EQ(CTactica::ArrayEntrada(e, 2)[i], c.dx) << c.x2;
                EXPECT_EQ(CTactica::ArrayEntrada(e, 3)[i], c.dy) << c.y2;
            }
            EXPECT_EQ(e.m_nAtaqueX, c.ax);
            EXPECT_EQ(e.m_nAtaqueY, c.ay);
            EXPECT_EQ(e.m_nDefensaX, c.dx);
            EXPECT_EQ(e.m_nDefensaY, c.dy);
        }
    }
}

TEST(TacticaFormatos, MediasDelTableroSeTruncan)
{
    // One zone at the far corner, nineteen at the near one: 396 / 20 = 19.8
    // gives 19; 239 / 20 = 11.95 gives 11.
    std::vector<uint8_t> b = RegistrosEditor(14, 12, 8, 9);
    const uint16_t lejos[4] = {412, 240, 406, 237};
    for (int k = 0; k < 4; ++k) {
        b[2 * k] = static_cast<uint8_t>(lejos[k] & 0xFF);
        b[2 * k + 1] = static_cast<uint8_t>(lejos[k] >> 8);
    }
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenMemory(b.data(), static_cast<int32_t>(b.size())));
    CTactica t;
    ASSERT_TRUE(t.LeerPosiciones(f));
    EXPECT_EQ(t.m_aEntradas[0].m_nAtaqueX, 19);
    EXPECT_EQ(t.m_aEntradas[0].m_nAtaqueY, 11);
    EXPECT_EQ(t.m_aEntradas[0].m_nDefensaX, 19);
    EXPECT_EQ(t.m_aEntradas[0].m_nDefensaY, 11);
    EXPECT_EQ(t.m_aEntradas[1].m_nAtaqueX, 0);
    // A record cut short answers false.
    CNXReadBinaryFile corto;
    ASSERT_TRUE(corto.OpenMemory(b.data(), 1759));
    EXPECT_FALSE(CTactica().LeerPosiciones(corto));
}

TEST(TacticaFormatos, BloqueEnDisco)
{
    CTactica t = TacticaRellena();
    CFlujoLimitado f;
    ASSERT_TRUE(CTactica::EscribirBloque(t.m_aEntradas[0], f));
    ASSERT_EQ(f.m_aBytes.size(), 168u);
    // Attack x of zone 0 first (7), attack y of zone 0 at 40 (27), defence x
    // at 80 (47), defence y at 120 (67), then the four averages from 160.
    auto v16 = [&](int o) { return static_cast<int16_t>(f.m_aBytes[o] | f.m_aBytes[o + 1] << 8); };
    EXPECT_EQ(v16(0), 7);
    EXPECT_EQ(v16(40), 27);
    EXPECT_EQ(v16(80), 47);
    EXPECT_EQ(v16(120), 67);
    EXPECT_EQ(v16(160), 1007);
    EXPECT_EQ(v16(162), 1008);
    EXPECT_EQ(v16(164), -7);
    EXPECT_EQ(v16(166), 1010);
}

namespace {

// The filled tactic written in one stream form into `largo` bytes and read back in it into a
// zeroed tactic.
CTactica ReleidaEnForma(bool (CTactica::*escribir)(CNXOutputStream&) const, bool (CTactica::*leer)(CNXInputStream&),
                        size_t largo)
{
    const CTactica t = TacticaRellena();
    CFlujoLimitado flujo;
    EXPECT_TRUE((t.*escribir)(flujo));
    EXPECT_EQ(flujo.m_aBytes.size(), largo);
    CTactica leida;
    std::memset(&leida, 0, sizeof(leida));
    CNXReadBinaryFile f;
    if (flujo.m_aBytes.size() == largo && f.OpenMemory(flujo.m_aBytes.data(), static_cast<int32_t>(largo)))
        EXPECT_TRUE((leida.*leer)(f));
    else
        ADD_FAILURE() << "the written form is not " << largo << " bytes";
    return leida;
}

}  // namespace

TEST(TacticaFormatos, IdaYVuelta)
{
    const CTactica t = TacticaRellena();
    const CTactica leida = ReleidaEnForma(&CTactica::EscribirTodas, &CTactica::LeerTodas, 1848);
    EXPECT_EQ(std::memcmp(leida.m_aEntradas, t.m_aEntradas, sizeof(t.m_aEntradas)), 0);

    const CTactica soloMedias = ReleidaEnForma(&CTactica::EscribirMedias, &CTactica::LeerMedias, 88);
    for (int s = 0; s < 11; ++s) {
        EXPECT_EQ(soloMedias.m_aEntradas[s].m_nAtaqueX, t.m_aEntradas[s].m_nAtaqueX) << s;
        EXPECT_EQ(soloMedias.m_aEntradas[s].m_nDefensaY, t.m_aEntradas[s].m_nDefensaY) << s;
        EXPECT_EQ(soloMedias.m_aEntradas[s].m_aValores[0], 0) << "the arrays are not part of it";
    }
}

TEST(TacticaFormatos, FlujosCortos)
{
    const CTactica t = TacticaRellena();
    CFlujoLimitado todas;
    t.EscribirTodas(todas);

    // One byte short of eleven blocks: false, the first ten blocks read.
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenMemory(todas.m_aBytes.data(), 1847));
    CTactica leida;
    std::memset(&leida, 0, sizeof(leida));
    EXPECT_FALSE(leida.LeerTodas(f));
    EXPECT_EQ(std::memcmp(leida.m_aEntradas, t.m_aEntradas, 10 * sizeof(CEntradaTactica)), 0);

    // A block whose arrays part comes short does not read its averages.
    CNXReadBinaryFile b;
    ASSERT_TRUE(b.OpenMemory(todas.m_aBytes.data(), 100));
    CEntradaTactica e;
    std::memset(&e, 0, sizeof(e));
    e.m_nAtaqueX = 321;
    EXPECT_FALSE(CTactica::LeerBloque(e, b));
    EXPECT_EQ(e.m_nAtaqueX, 321);
    EXPECT_EQ(CTactica::ArrayEntrada(e, 1)[0], 27) << "what was read is kept";

    // The averages stop at the first entry that fails.
    CNXReadBinaryFile m;
    std::vector<uint8_t> ceros(87, 0);
    ASSERT_TRUE(m.OpenMemory(ceros.data(), 87));
    CTactica medias = TacticaRellena();
    EXPECT_FALSE(medias.LeerMedias(m));
    EXPECT_EQ(medias.m_aEntradas[9].m_nAtaqueX, 0);

    // Writing into a stream with room for one block and a half.
    CFlujoLimitado lleno(250);
    EXPECT_FALSE(t.EscribirTodas(lleno));
    CFlujoLimitado llenoMedias(80);
    EXPECT_FALSE(t.EscribirMedias(llenoMedias));
    EXPECT_EQ(llenoMedias.m_aBytes.size(), 80u);
}

TEST(TacticaFormatos, NombreDe24)
{
    char nombre[CTactica::kTamNombre];
    std::memset(nombre, 'z', sizeof(nombre));
    CopiarNombre24(nombre, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_STREQ(nombre, "ABCDEFGHIJKLMNOPQRSTUVWX");
    CopiarNombre24(nombre, "4-4-2");
    EXPECT_STREQ(nombre, "4-4-2");
    CopiarNombre24(nombre, nullptr);
    EXPECT_STREQ(nombre, "");
}

TEST(TacticaFormatos, EscalarAlCampo)
{
    // Board 454 x 275 to a pitch of 105 x 68: x = 105 x / 454 - 52,
    // y = 34 - 68 y / 275.
    struct Caso {
        int16_t x, y, xCampo, yCampo;
    };
    const Caso casos[] = {
        {0, 0, -52, 34}, {454, 275, 53, -34}, {227, 100, 0, 10}, {100, 137, -29, 1},
    };
    for (const Caso& c : casos) {
        CEntradaTactica e;
        for (int i = 0; i < 20; ++i) {
            CTactica::ArrayEntrada(e, 0)[i] = CTactica::ArrayEntrada(e, 2)[i] = c.x;
            CTactica::ArrayEntrada(e, 1)[i] = CTactica::ArrayEntrada(e, 3)[i] = c.y;
        }
        e.m_nAtaqueX = e.m_nDefensaX = c.x;
        e.m_nAtaqueY = e.m_nDefensaY = c.y;
        CTactica::Escalar(e, 454, 275, 105, 68);
        EXPECT_EQ(CTactica::ArrayEntrada(e, 0)[5], c.xCampo) << c.x;
        EXPECT_EQ(CTactica::ArrayEntrada(e, 2)[19], c.xCampo) << c.x;
        EXPECT_EQ(CTactica::ArrayEntrada(e, 1)[0], c.yCampo) << c.y;
        EXPECT_EQ(CTactica::ArrayEntrada(e, 3)[7], c.yCampo) << c.y;
        EXPECT_EQ(e.m_nAtaqueX, c.xCampo);
        EXPECT_EQ(e.m_nDefensaY, c.yCampo);
    }
}

TEST(TacticaFormatos, PonerTipo)
{
    struct Caso {
        int tipo;
        int16_t x, esperado;
    };
    const Caso casos[] = {
        {4, 400, 430}, {4, 0, 1}, {4, 100, 115},    // +15 %, clamped to 1..430
        {0, 100, 85}, {1, 100, 94}, {3, 50, 53},    // -15, -6, +6 %
        {1, 55, 52},                                // -3.3 truncated towards zero
        {2, 435, 430}, {2, 0, 1}, {2, 200, 200},    // normal only brings values into range
        {7, 200, 200},                              // an unknown type scales by 0
    };
    for (const Caso& c : casos) {
        CTactica t;
        std::memset(&t, 0, sizeof(t));
        for (int s = 0; s < 11; ++s) {
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i < 20; ++i)
                    CTactica::ArrayEntrada(t.m_aEntradas[s], k)[i] = c.x;
            t.m_aEntradas[s].m_nAtaqueX = c.x;
        }
        t.PonerTipo(c.tipo);
        EXPECT_EQ(t.m_nTipo, c.tipo);
        for (int s = 1; s < 11; ++s) {
            EXPECT_EQ(CTactica::ArrayEntrada(t.m_aEntradas[s], 0)[3], c.esperado) << c.tipo << " " << c.x;
            EXPECT_EQ(CTactica::ArrayEntrada(t.m_aEntradas[s], 2)[19], c.esperado) << c.tipo << " " << c.x;
            EXPECT_EQ(CTactica::ArrayEntrada(t.m_aEntradas[s], 1)[3], c.x) << "y stays";
            EXPECT_EQ(t.m_aEntradas[s].m_nAtaqueX, c.x) << "the average stays";
        }
        EXPECT_EQ(CTactica::ArrayEntrada(t.m_aEntradas[0], 0)[0], c.x) << "the goalkeeper stays";
    }
}

TEST(TacticaFormatos, DesplazarPuntos)
{
    struct Caso {
        const char* que;
        int d;
        int16_t a, b;       // first ten values a, last ten b
        int16_t aTras, bTras;
    };
    const Caso casos[] = {
        // 400 + 100 stops at 454: 10 x 46 left over, 46 more for each free value.
        {"bound then share", 100, 400, 100, 454, 246},
        // 20 - 50 stops at 0: 10 x 30 left over, 30 more down for each free value.
        {"lower bound", -50, 20, 300, 0, 220},
        {"no bound reached", 20, 10, 300, 30, 320},
    };
    for (const Caso& c : casos) {
        int16_t xs[20], ys[20];
        for (int i = 0; i < 20; ++i) {
            xs[i] = i < 10 ? c.a : c.b;
            ys[i] = 100;
        }
        CTactica::DesplazarPuntos(c.d, 0, xs, ys, 454, 275);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(xs[i], i < 10 ? c.aTras : c.bTras) << c.que << " " << i;
            EXPECT_EQ(ys[i], 100) << c.que;
        }
    }
    // Seven values at the bound leave 7 over; 7 / 13 free is below 1, so the
    // 13 free values move one unit more, once.
    int16_t xs[20], ys[20];
    for (int i = 0; i < 20; ++i) {
        xs[i] = i < 7 ? 454 : 100;
        ys[i] = i < 7 ? 275 : 0;
    }
    CTactica::DesplazarPuntos(1, 1, xs, ys, 454, 275);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(xs[i], i < 7 ? 454 : 102) << i;
        EXPECT_EQ(ys[i], i < 7 ? 275 : 2) << i;
    }
}

TEST(TacticaFormatos, DesplazarAtaqueMueveLaMedia)
{
    // Through the screens' entry: average attack x from 250 to 350.
    CTactica t;
    std::memset(&t, 0, sizeof(t));
    CEntradaTactica& e = t.m_aEntradas[4];
    for (int i = 0; i < 20; ++i) {
        CTactica::ArrayEntrada(e, 0)[i] = i < 10 ? 400 : 100;
        CTactica::ArrayEntrada(e, 1)[i] = 50;
        CTactica::ArrayEntrada(e, 2)[i] = 77;
    }
    e.m_nAtaqueX = 250;
    e.m_nAtaqueY = 50;
    t.DesplazarAtaque(4, 350, 60);
    EXPECT_EQ(e.m_nAtaqueX, 350);
    EXPECT_EQ(e.m_nAtaqueY, 60);
    int suma = 0;
    for (int i = 0; i < 20; ++i) {
        suma += CTactica::ArrayEntrada(e, 0)[i];
        EXPECT_EQ(CTactica::ArrayEntrada(e, 1)[i], 60);
        EXPECT_EQ(CTactica::ArrayEntrada(e, 2)[i], 77) << "the defence arrays stay";
    }
    EXPECT_EQ(suma, 10 * 454 + 10 * 246);
}

namespace {

// A computer team with a 4-4-2 built from averages: slot index 0 goalkeeper,
// 1-4 defenders, 5-8 midfielders, 9-10 forwards, each y average distinct.
class TacticaCPU : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Equipos({10, 20});
        CTactica& t = E(10).m_aTacticas[0];
        std::memset(&t, 0, sizeof(t));
        for (int s = 0; s < 11; ++s) {
            const int def = s == 0 ? 5 : (s <= 4 ? 50 : (s <= 8 ? 150 : 200));
            const int ata = s == 0 ? 10 : (s <= 4 ? 150 : (s <= 8 ? 250 : 400));
            CEntradaTactica& e = t.m_aEntradas[s];
            for (int i = 0; i < 20; ++i) {
                CTactica::ArrayEntrada(e, 0)[i] = static_cast<int16_t>(ata);
                CTactica::ArrayEntrada(e, 1)[i] = static_cast<int16_t>(7 + s);
                CTactica::ArrayEntrada(e, 2)[i] = static_cast<int16_t>(def);
                CTactica::ArrayEntrada(e, 3)[i] = static_cast<int16_t>(7 + s);
            }
            e.m_nAtaqueX = static_cast<int16_t>(ata);
            e.m_nDefensaX = static_cast<int16_t>(def);
            e.m_nAtaqueY = e.m_nDefensaY = static_cast<int16_t>(7 + s);
        }
        // Skills {shooting, passing, tackling, goalkeeping} by slot index:
        // best midfielder by shooting 7, passing 6, tackling 8, goalkeeping 5;
        // best defender by passing 3, goalkeeping 2; best forward by passing
        // 10, goalkeeping 9.
        const uint8_t habilidades[11][4] = {
            {10, 10, 10, 90},                                                 // 0
            {20, 20, 20, 20}, {20, 20, 20, 60}, {20, 70, 20, 20}, {20, 20, 20, 20},  // 1-4
            {30, 30, 30, 50}, {30, 80, 30, 30}, {80, 30, 30, 30}, {30, 30, 80, 30},  // 5-8
            {70, 40, 40, 40}, {40, 75, 40, 30},                                      // 9-10
        };
        for (int s = 0; s < 11; ++s) {
            CJugador* j = Jugador(10, s == 0 ? 0 : 2, 1, 60);
            j->m_nHueco = static_cast<uint8_t>(s + 1);
            j->m_nTiro = habilidades[s][0];
            j->m_nPase = habilidades[s][1];
            j->m_nEntrada = habilidades[s][2];
            j->m_nPortero = habilidades[s][3];
        }
        E(10).GuardarTacticas();
        m_Original = *E(10).m_aCopiasTacticas[0];
    }
    const CTactica& Copia() { return *E(10).m_aCopiasTacticas[0]; }
    // Sends off slot index s with the team at `propios` - `rival`, at home.
    void Expulsar(int s, int propios, int rival)
    {
        Partido(10, 20, propios, rival);
        E(10).CambioTacticoPartido(3, s, 70);
    }
    // Slot r now holds the block that slot s had.
    bool TomoBloque(int r, int s)
    {
        return Copia().m_aEntradas[r].m_nAtaqueX == m_Original.m_aEntradas[s].m_nAtaqueX &&
               Copia().m_aEntradas[r].m_nDefensaX == m_Original.m_aEntradas[s].m_nDefensaX;
    }
    // The defence y averages of some slots.
    std::vector<int> Ys(std::initializer_list<int> huecos)
    {
        std::vector<int> v;
        for (int s : huecos)
            v.push_back(Copia().m_aEntradas[s].m_nDefensaY);
        return v;
    }
    CTactica m_Original;
};

// Lateral y of a re-spread line of n players: 275 (k + 1) / (n + 1); a lone player 265.
const std::vector<int> kTres = {68, 137, 206};
const std::vector<int> kCuatro = {55, 110, 165, 220};
const std::vector<int> kUno = {265};

}  // namespace

TEST_F(TacticaCPU, LineasYSustitutos)
{
    const CTactica& t = Copia();
    EXPECT_EQ(t.GetLinea(0), 3);
    EXPECT_EQ(t.GetLinea(1), 2);
    EXPECT_EQ(t.GetLinea(5), 1);
    EXPECT_EQ(t.GetLinea(9), 0);
    // Boundaries of the averages: defence x 91 defender, 92 not; attack x 370
    // midfielder, 371 forward.
    CTactica b = t;
    b.m_aEntradas[3].m_nDefensaX = 91;
    b.m_aEntradas[4].m_nDefensaX = 92;
    b.m_aEntradas[4].m_nAtaqueX = 370;
    b.m_aEntradas[5].m_nAtaqueX = 371;
    EXPECT_EQ(b.GetLinea(3), 2);
    EXPECT_EQ(b.GetLinea(4), 1);
    EXPECT_EQ(b.GetLinea(5), 0);

    struct Caso {
        int linea, criterio, hueco;
    };
    const Caso casos[] = {
        {1, 0, 7}, {1, 1, 6}, {1, 2, 8}, {1, 3, 5}, {2, 1, 3}, {2, 3, 2}, {0, 1, 10}, {0, 3, 9}, {3, 3, 0},
        {2, 0, 1},  // all four defenders shoot alike: the lowest slot
    };
    for (const Caso& c : casos)
        EXPECT_EQ(t.BuscarSustituto(c.linea, c.criterio, 10), c.hueco) << c.linea << "/" << c.criterio;
    g_aExpulsados[9] = g_aExpulsados[10] = 1;
    EXPECT_EQ(t.BuscarSustituto(0, 0, 10), 11);
    g_aExpulsados[6] = 1;
    EXPECT_EQ(t.BuscarSustituto(1, 1, 10), 5) << "5, 7 and 8 pass alike";
}

TEST_F(TacticaCPU, DelanteroExpulsado)
{
    // Losing: the best-shooting midfielder (7) takes his place, the midfield is re-spread.
    Expulsar(9, 0, 1);
    EXPECT_TRUE(TomoBloque(7, 9));
    EXPECT_EQ(Ys({5, 6, 8}), kTres);
    EXPECT_EQ(Copia().m_aEntradas[10].m_nDefensaY, 17) << "the forwards stay";
}

TEST_F(TacticaCPU, DelanteroExpulsadoSinPerder)
{
    Expulsar(9, 1, 1);
    EXPECT_EQ(Ys({10}), kUno);
    EXPECT_EQ(Ys({5, 6, 7, 8}), (std::vector<int>{12, 13, 14, 15})) << "the midfield stays";
}

TEST_F(TacticaCPU, MedioExpulsado)
{
    // Losing: the best-passing defender (3) moves up; the defence is re-spread.
    Expulsar(6, 0, 2);
    EXPECT_TRUE(TomoBloque(3, 6));
    EXPECT_EQ(Ys({1, 2, 4}), kTres);
}

TEST_F(TacticaCPU, MedioExpulsadoSinPerder)
{
    // The best-passing forward (10) drops back; midfield (5, 7, 8, 10) and
    // forwards (9) are re-spread.
    Expulsar(6, 2, 0);
    EXPECT_TRUE(TomoBloque(10, 6));
    EXPECT_EQ(Ys({5, 7, 8, 10}), kCuatro);
    EXPECT_EQ(Ys({9}), kUno);
}

TEST_F(TacticaCPU, MedioExpulsadoSinDelanterosNoCambiaNada)
{
    g_aExpulsados[9] = g_aExpulsados[10] = 1;
    Expulsar(6, 0, 0);
    EXPECT_EQ(std::memcmp(&Copia(), &m_Original, sizeof(CTactica)), 0);
}

TEST_F(TacticaCPU, DefensaExpulsado)
{
    Expulsar(2, 0, 3);
    EXPECT_EQ(Ys({1, 3, 4}), kTres);
    EXPECT_EQ(Ys({5, 6, 7, 8}), (std::vector<int>{12, 13, 14, 15}));
}

TEST_F(TacticaCPU, DefensaExpulsadoSinPerder)
{
    // The best-tackling midfielder (8) drops into defence, then the
    // best-passing forward (10) takes the same block; midfield (5, 6, 7) and
    // forwards (9) are re-spread.
    Expulsar(2, 0, 0);
    EXPECT_TRUE(TomoBloque(8, 2));
    EXPECT_TRUE(TomoBloque(10, 2));
    EXPECT_EQ(Ys({5, 6, 7}), kTres);
    EXPECT_EQ(Ys({9}), kUno);
}

TEST_F(TacticaCPU, DefensaExpulsadoSinMedios)
{
    // No midfielder left: a forward by tackling (9 and 10 tackle alike: 9),
    // then a forward by passing (10, the only one left) as well.
    for (int s : {5, 6, 7, 8})
        g_aExpulsados[s] = 1;
    Expulsar(2, 1, 0);
    EXPECT_TRUE(TomoBloque(9, 2));
    EXPECT_TRUE(TomoBloque(10, 2));
}

TEST_F(TacticaCPU, PorteroExpulsadoPerdiendo)
{
    Expulsar(0, 0, 1);
    EXPECT_TRUE(TomoBloque(5, 0));
    EXPECT_EQ(Ys({6, 7, 8}), kTres);
}

TEST_F(TacticaCPU, PorteroExpulsadoPerdiendoSinMedios)
{
    // A goalkeeper's block that stands in midfield, so that the defender who
    // takes it leaves the defence that is re-spread.
    CEntradaTactica& portero = E(10).m_aTacticas[0].m_aEntradas[0];
    portero.m_nDefensaX = 95;
    portero.m_nAtaqueX = 100;
    E(10).GuardarTacticas();
    m_Original = Copia();
    for (int s : {5, 6, 7, 8})
        g_aExpulsados[s] = 1;
    Expulsar(0, 0, 1);
    EXPECT_TRUE(TomoBloque(2, 0)) << "the defender with the best goalkeeping";
    EXPECT_EQ(Ys({1, 3, 4}), kTres);
}

TEST_F(TacticaCPU, PorteroExpulsadoGanando)
{
    // The forward with the best goalkeeping (9) goes in goal; the forwards
    // left (10) are re-spread.
    Expulsar(0, 2, 1);
    EXPECT_TRUE(TomoBloque(9, 0));
    EXPECT_EQ(Ys({10}), kUno);
}

TEST_F(TacticaCPU, PorteroExpulsadoGanandoSoloDefensas)
{
    for (int s : {5, 6, 7, 8, 9, 10})
        g_aExpulsados[s] = 1;
    Expulsar(0, 2, 1);
    EXPECT_TRUE(TomoBloque(2, 0)) << "the defender with the best goalkeeping";
}

TEST_F(TacticaCPU, PorteroExpulsadoSinNadieNoCambiaNada)
{
    for (int s = 1; s < 11; ++s)
        g_aExpulsados[s] = 1;
    Expulsar(0, 0, 1);
    EXPECT_EQ(std::memcmp(&Copia(), &m_Original, sizeof(CTactica)), 0);
}

TEST_F(TacticaCPU, FueraDeCasaPierdeConMenosGoles)
{
    // Team 10 away at 1-0 is losing: a forward sent off brings the
    // best-shooting midfielder forward.
    Partido(20, 10, 1, 0);
    E(10).CambioTacticoPartido(3, 9, 70);
    EXPECT_TRUE(TomoBloque(7, 9));
}
