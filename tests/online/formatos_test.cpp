// The session and server-event bodies: golden byte vectors, reading them back, cut and oversized input refused, long texts cut to their field.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "comun/bytes_le.h"
#include "core/flujomemoria.h"
#include "online/canal.h"
#include "online/data/eventos.h"
#include "online/data/sesion.h"
#include "platform/lienzo/lectorbinario.h"
#include "red_memoria.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Uses EXPECT, as a fatal assertion cannot return from a function with a result. After a failed
// write the caller still gets the bytes written so far.
Bytes Escribir(CVTDABase& m)
{
    CFlujoMemoria f;
    EXPECT_TRUE(m.EscribirDatos(f));
    return f.Bytes();
}

// Reads the bytes into m; answers whether it read and used every byte.
bool Leer(CVTDABase& m, const Bytes& b, bool* todo = nullptr)
{
    // OpenMemory wants memory it could write to, so it gets a copy, which has to live as long as
    // the reader over it.
    std::vector<uint8_t> copia(b);
    CNXReadBinaryFile f;
    f.OpenMemory(copia.data(), static_cast<int32_t>(copia.size()));
    // Both are asked: the message may have refused the body, or the reader may have run past its
    // end.
    const bool ok = m.LeerDatos(f) && !f.HasError();
    // Bytes left over do not make the answer false; they show only here. It is set after a failed
    // read as well.
    if (todo)
        *todo = f.GetPosition() == f.GetSize();
    return ok;
}

// One message with its fields filled and the exact body it must produce.
struct SCaso {
    const char* nombre;
    // Each call builds a new filled message. The lambdas return a pointer to their own class,
    // which converts to one to the base.
    std::function<std::unique_ptr<CVTDABase>()> crear;
    // Written out by hand, low byte first. Taken from the writer instead, a change made alike in
    // writer and reader would pass unseen.
    Bytes esperado;
    // The length of an older form of the body that still reads (0: none), its fields after it left
    // at their defaults.
    size_t formaAntigua = 0;
};

// The table behind the golden vector test. Values are chosen so that fields can be told apart in
// the bytes, and numbers above 255 show the byte order: 300 is 0x012C and travels as 2C 01.
std::vector<SCaso> Casos()
{
    std::vector<SCaso> c;
    // A text goes as a two-byte length and its characters, with no closing zero: 3, 0, then "abc".
    // The team follows in two bytes.
    c.push_back({"chat", [] {
                     auto m = std::make_unique<CVTDAChatMsg>();
                     std::strcpy(m->m_szTexto, "abc");
                     m->m_nEquipo = 7;
                     return m;
                 },
                 {0x03, 0x00, 0x61, 0x62, 0x63, 0x07, 0x00}});
    // 300 in four bytes, a flag of 0, then the sequence in four: nine bytes. With the flag off the
    // two match fields are not written at all.
    c.push_back({"tiempo sin partido", [] {
                     auto m = std::make_unique<CVTDATimeRemaining>();
                     m->SetClave(300);
                     m->m_nSecuencia = 2;
                     return m;
                 },
                 {0x2C, 0x01, 0, 0, 0, 2, 0, 0, 0}});
    // The flag of 1 brings in two more fields of two bytes, 5 and 6, between itself and the
    // sequence, so the body grows from nine bytes to thirteen.
    c.push_back({"tiempo con partido", [] {
                     auto m = std::make_unique<CVTDATimeRemaining>();
                     m->SetClave(0x01020304);
                     m->m_bPartido = true;
                     m->m_nPrimero = 5;
                     m->m_nSegundo = 6;
                     m->m_nSecuencia = 7;
                     return m;
                 },
                 {4, 3, 2, 1, 1, 5, 0, 6, 0, 7, 0, 0, 0}});
    // Dates take four bytes: day, month and the year low byte first, 2026 being 0x07EA. An empty
    // list is still written, as a count of 0 in four bytes.
    c.push_back({"premios vacios", [] {
                     auto m = std::make_unique<CVTDAPremiosManager>();
                     m->m_Fecha = {14, 12, 2026};
                     return m;
                 },
                 {14, 12, 0xEA, 0x07, 0, 0, 0, 0}});
    // Each level of the nested lists writes its count and then, for each entry, its key: one entry
    // 9, holding one entry 8, holding one entry 7, holding one leaf of 5 and 6.
    c.push_back({"premios", [] {
                     auto m = std::make_unique<CVTDAPremiosManager>();
                     m->m_Fecha = {1, 6, 2027};
                     m->m_Premios.m_aEntradas = {{9, {{8, {{7, {{5, 6}}}}}}}};
                     return m;
                 },
                 {1, 6, 0xEB, 0x07, 1, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0,
                  7, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}});
    // The three leading bytes are flags, with the used name in the second. Then come the team, the
    // text and the count. The last byte is the reason, and the older form stops before it, at 11
    // bytes of 12.
    c.push_back({"seleccionar equipo", [] {
                     auto m = std::make_unique<CVTDASelectEquipo>();
                     m->m_bNombreUsado = true;
                     m->m_nEquipo = 0x0102;
                     std::strcpy(m->m_szManager, "Jo");
                     m->m_nCuenta = 3;
                     return m;
                 },
                 {0, 1, 0, 2, 1, 2, 0, 'J', 'o', 3, 0, 0},
                 11});
    // Here the refusal sets the third flag, and the reason ends the body as a 2.
    c.push_back({"equipo rechazado por no ser de la partida", [] {
                     auto m = std::make_unique<CVTDASelectEquipo>();
                     m->m_bRechazado = true;
                     m->m_nEquipo = 0x0102;
                     std::strcpy(m->m_szManager, "Jo");
                     m->m_nMotivo = kSeleccionFueraDePartida;
                     return m;
                 },
                 {0, 0, 1, 2, 1, 2, 0, 'J', 'o', 0, 0, 2},
                 11});
    c.push_back({"borrar", [] {
                     auto m = std::make_unique<CVTDABorrarJugador>();
                     m->m_bRechazado = true;
                     m->m_nEquipo = 40;
                     return m;
                 },
                 {1, 40, 0}});
    // The refusal is the second byte here, while in the deletion above it is the first; the two
    // bodies are alike but not interchangeable.
    c.push_back({"renombrar", [] {
                     auto m = std::make_unique<CVTDACambiarNombreJugador>();
                     m->m_bRechazado = true;
                     m->m_nEquipo = 40;
                     std::strcpy(m->m_szNombre, "Ze");
                     return m;
                 },
                 {0, 1, 40, 0, 2, 0, 'Z', 'e'}});
    // The competition takes four bytes and the team two: 260 is 0x0104 and travels as 4, 1.
    c.push_back({"campeon", [] {
                     auto m = std::make_unique<CVTDACampeonCompeticion>();
                     m->m_nCompeticion = 12;
                     m->m_Fecha = {30, 5, 2027};
                     m->m_nEquipo = 260;
                     return m;
                 },
                 {12, 0, 0, 0, 30, 5, 0xEB, 0x07, 4, 1}});
    // The four 0xFF bytes come from a field left at its default. After the title come two counted
    // lists: one match of three two-byte ids, then the two teams' ids.
    c.push_back({"sorteo", [] {
                     auto m = std::make_unique<CVTDASorteoCompeticion>();
                     m->m_Fecha = {2, 9, 2026};
                     m->m_nCompeticion = 3;
                     m->m_nEquipos = 2;
                     m->m_nSorteo2 = 1;
                     std::strcpy(m->m_szTitulo, "T");
                     m->m_aPartidos = {{10, 11, 10}};
                     m->m_aIdsEquipos = {10, 11};
                     return m;
                 },
                 {2, 9, 0xEA, 0x07, 3, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 1, 0, 'T', 0, 0,
                  1, 0, 0, 0, 10, 0, 11, 0, 10, 0, 2, 0, 0, 0, 10, 0, 11, 0}});
    c.push_back({"despedida", [] {
                     auto m = std::make_unique<CVTDADespedirJugador>();
                     std::strcpy(m->m_szTexto, "Fuera");
                     m->m_Fecha = {1, 1, 2027};
                     m->m_nEquipo = 9;
                     return m;
                 },
                 {5, 0, 'F', 'u', 'e', 'r', 'a', 1, 1, 0xEB, 0x07, 9, 0}});
    c.push_back({"nuevo equipo", [] {
                     auto m = std::make_unique<CVTDAElegirNuevoEquipo>();
                     std::strcpy(m->m_szNombre, "Oviedo");
                     m->m_Fecha = {1, 1, 2027};
                     m->m_nValor = 77;
                     m->m_bBandera = true;
                     return m;
                 },
                 {6, 0, 'O', 'v', 'i', 'e', 'd', 'o', 1, 1, 0xEB, 0x07, 77, 0, 1}});
    // The players' awards: leaves of three words travel as first, third, second.
    c.push_back({"goleadores", [] {
                     auto m = std::make_unique<CVTDAPremiosGoleadores>();
                     m->m_Fecha = {31, 5, 2027};
                     // The leaf {10, 20, 30} goes out as 10, 30, 20. Both leaves hang from key 3,
                     // so the count before them is 2.
                     m->m_Premios.m_aEntradas = {{1, {{2, {{3, {{10, 20, 30}, {11, 21, 31}}}}}}}};
                     return m;
                 },
                 {31, 5, 0xEB, 0x07, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0,
                  2, 0, 0, 0, 10, 0, 0, 0, 30, 0, 0, 0, 20, 0, 0, 0, 11, 0, 0, 0, 31, 0, 0, 0, 21, 0, 0, 0}});
    c.push_back({"porteros sin premios", [] {
                     auto m = std::make_unique<CVTDAPremiosPorteros>();
                     m->m_Fecha = {0, 0, 2027};  // a month of 0: the award of the year
                     return m;
                 },
                 {0, 0, 0xEB, 0x07, 0, 0, 0, 0}});
    // An entry whose own list is empty is not dropped: key 6 is written and followed by a count of
    // 0.
    c.push_back({"jugador", [] {
                     auto m = std::make_unique<CVTDAPremiosJugador>();
                     m->m_Fecha = {30, 4, 2027};
                     m->m_Premios.m_aEntradas = {{5, {{6, {}}}}};
                     return m;
                 },
                 {30, 4, 0xEB, 0x07, 1, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}});
    // No body at all: it must write no bytes and read back from none, and there is nothing to cut.
    c.push_back({"clasificacion global", [] { return std::make_unique<CVTDAPantClasifGlobal>(); }, {}});
    c.push_back({"inicio de competiciones", [] {
                     auto m = std::make_unique<CVTDAPantInicioComp>();
                     m->m_Fecha = {1, 8, 2026};
                     m->m_aEntradas.push_back({{7, 8}, {100, 200}});
                     return m;
                 },
                 {1, 8, 0xEA, 0x07, 1, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 100, 0, 0, 0, 200, 0, 0, 0}});
    // The first league has no teams, so its three words are followed at once by a count of 0 and
    // then by the next league's words.
    c.push_back({"inicio de ligas", [] {
                     auto m = std::make_unique<CVTDAPantInicioLiga>();
                     m->m_Fecha = {1, 8, 2026};
                     m->m_aEntradas.push_back({{1, 2, 3}, {}});
                     m->m_aEntradas.push_back({{4, 5, 6}, {9}});
                     return m;
                 },
                 {1, 8, 0xEA, 0x07, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0,
                  4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0}});
    // The competition, date and clubs of the next match are set on the line but travel in a second
    // list after all the lines. The first part is 4 + 2 + 4 + 1 + 4 + 4 = 19 bytes, the older
    // form's length; the ids add 14 more.
    c.push_back({"usuarios del chat", [] {
                     auto m = std::make_unique<CVTDAChatUsers>();
                     CVTDAChatUsers::SLinea l;
                     l.m_nEquipo = 5;
                     std::strcpy(l.m_szNombre, "Eq");
                     l.m_bHumano = true;
                     l.m_nValor = 60;
                     std::strcpy(l.m_szPartido, "vs");
                     l.m_nCompeticion = 1000;
                     l.m_nDia = 10;
                     l.m_nMes = 3;
                     l.m_nLocal = 3;
                     l.m_nVisitante = 0x104;
                     m->m_aLineas.push_back(l);
                     return m;
                 },
                 // The lines, then the next matches' ids, which the older form leaves out.
                 {1, 0, 0, 0, 5, 0, 2, 0, 'E', 'q', 1, 60, 0, 0, 0, 2, 0, 'v', 's',
                  1, 0, 0, 0, 0xE8, 0x03, 0, 0, 10, 3, 3, 0, 4, 1},
                 19});
    return c;
}

// For each message the bytes written must be the golden ones, a new object must read them whole
// and write them again the same, and each shorter body must be refused unless it is the older
// form.
TEST(FormatosSesion, VectoresDeOroIdaYVueltaYCortes)
{
    for (const SCaso& c : Casos()) {
        auto m = c.crear();
        const Bytes b = Escribir(*m);
        EXPECT_EQ(b, c.esperado) << c.nombre;
        auto otro = c.crear();
        // The message's own factory gives an object of the same class without the case's values,
        // so what it writes later can only come from the bytes read.
        auto leido = std::unique_ptr<CVTDABase>(m->GetFabrica()(false));
        bool todo = false;
        EXPECT_TRUE(Leer(*leido, b, &todo)) << c.nombre;
        // Checked apart from the verdict, as a reader can succeed and still leave a tail unread.
        EXPECT_TRUE(todo) << c.nombre;
        // Writing again stands in for a field by field comparison, which the common base class is
        // not asked for here.
        EXPECT_EQ(Escribir(*leido), b) << c.nombre << ": read back the same";
        // Every cut is refused but the older form's, which reads as that form did.
        for (size_t n = 0; n < b.size(); ++n) {
            // A new object for each cut, so nothing read from a longer body can help the next one.
            auto corto = std::unique_ptr<CVTDABase>(m->GetFabrica()(false));
            // formaAntigua is 0 for a message with no older form, and `n > 0` keeps that 0 from
            // matching the empty body. So the chat's cuts at 0 to 6 are all refused, while the
            // club choice reads at 11 and at no other cut.
            EXPECT_EQ(Leer(*corto, Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n))), n == c.formaAntigua && n > 0)
                << c.nombre << " cut at " << n;
        }
    }
}

// A club choice's answer of a server of the older form carries no reason: read so, it gives none,
// and a reason read before is not left over from it.
TEST(FormatosSesion, UnaRespuestaDeEleccionSinMotivoSeLeeSinMotivo)
{
    CVTDASelectEquipo r;
    // Set on purpose: a reader that merely skipped the absent byte would leave this reason
    // standing, and the last check would catch it.
    r.m_nMotivo = kSeleccionOcupado;
    ASSERT_TRUE(Leer(r, Bytes{0, 0, 1, 7, 0, 2, 0, 'J', 'o', 0, 0}));
    EXPECT_TRUE(r.m_bRechazado);
    EXPECT_EQ(r.m_nEquipo, 7u);
    EXPECT_EQ(r.m_nMotivo, kSeleccionSinMotivo);
}

// The chat list of a server of the older form carries no next matches' ids: its lines read with
// none, whatever a list read before held; ids whose count is not the lines' are refused.
TEST(FormatosSesion, LaListaDelChatSinIdsSeLeeSinIdsYUnaCuentaDistintaSeRechaza)
{
    // Two lines in the older form, ending where the ids' count would start. The second line has
    // both texts empty, so it is shorter than the first.
    const Bytes antigua = {2, 0, 0, 0, 5, 0, 2, 0, 'E', 'q', 1, 60, 0, 0, 0, 2, 0, 'v', 's',
                           6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CVTDAChatUsers u;
    // A list already in use, with one line that has a competition; the reading must replace both
    // the number of lines and that id.
    u.m_aLineas.resize(1);
    u.m_aLineas[0].m_nCompeticion = 1000;
    ASSERT_TRUE(Leer(u, antigua));
    ASSERT_EQ(u.m_aLineas.size(), 2u);
    for (const CVTDAChatUsers::SLinea& l : u.m_aLineas)
        EXPECT_EQ(l.m_nCompeticion, 0u);
    EXPECT_STREQ(u.m_aLineas[0].m_szPartido, "vs");
    // Each block is appended to the same two lines. An id record takes ten bytes: competition in
    // four, day and month in one each, the clubs in two each. A count of 1 with its one record is
    // well formed in itself and is refused only because there are two lines.
    struct {
        const char* que;
        Bytes ids;
        bool lee;
    } casos[] = {
        {"cuenta de las lineas", {2, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 2, 0, 0, 0, 2, 2, 2, 0, 2, 0}, true},
        {"cuenta de menos", {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0}, false},
        {"cuenta de mas", {3, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 2, 0, 0, 0, 2, 2, 2, 0, 2, 0}, false},
        {"ids cortados", {2, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 2, 0, 0, 0, 2, 2, 2, 0}, false},
    };
    for (const auto& c : casos) {
        Bytes b = antigua;
        b.insert(b.end(), c.ids.begin(), c.ids.end());
        // A new list per case, so the values checked below come from this body.
        CVTDAChatUsers r;
        EXPECT_EQ(Leer(r, b), c.lee) << c.que;
        if (c.lee) {
            ASSERT_EQ(r.m_aLineas.size(), 2u);
            EXPECT_EQ(r.m_aLineas[1].m_nCompeticion, 2u);
            EXPECT_EQ(r.m_aLineas[1].m_nDia, 2u);
            EXPECT_EQ(r.m_aLineas[1].m_nVisitante, 2u);
        }
    }
}

// These bodies carry a whole match record. Its length is not fixed here: only the bytes before and
// after it are compared, and the round trip covers the rest.
TEST(FormatosSesion, EventosConPartidoIdaYVueltaYCortes)
{
    CVTDAJugarPartePartido j;
    j.m_nCompeticion = 0x01020304;
    j.m_Partido.m_nLocal = 7;
    j.m_Partido.m_nVisitante = 9;
    j.m_nParte = 3;
    j.m_Fecha = {5, 4, 2027};
    j.m_nEquipo = 9;
    j.m_nValor = 0xAABBCCDD;
    const Bytes b = Escribir(j);
    // The sum is that of the fields round the match: competition, part, date, team and value, 15
    // bytes. Anything above it is the match record, which must not be empty.
    ASSERT_GT(b.size(), 4u + 1u + 4u + 2u + 4u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{4, 3, 2, 1}));
    // The last 11 bytes are the part, the date, the team and the value, counted from the end
    // because the match before them has no length stated here.
    EXPECT_EQ(Bytes(b.end() - 11, b.end()), (Bytes{3, 5, 4, 0xEB, 0x07, 9, 0, 0xDD, 0xCC, 0xBB, 0xAA}));
    // This is shared by the whole program, so a class left set by the writing would outlast this
    // message.
    EXPECT_EQ(GetClaseOnlineActual(), nullptr) << "the current online class is put back";
    CVTDAJugarPartePartido r;
    ASSERT_TRUE(Leer(r, b));
    EXPECT_EQ(r.m_Partido.m_nLocal, 7u);
    EXPECT_EQ(r.m_Partido.m_nVisitante, 9u);
    EXPECT_EQ(r.m_nValor, 0xAABBCCDDu);
    // Steps of seven bytes sample the cuts instead of trying each one; the empty body is among
    // them.
    for (size_t n = 0; n < b.size(); n += 7) {
        CVTDAJugarPartePartido corto;
        EXPECT_FALSE(Leer(corto, Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)))) << n;
    }

    CVTDADateReady d;
    d.m_nCompeticion = 0xFFFF;
    d.m_Fecha = {6, 4, 2027};
    d.m_nEquipo = 12;
    d.m_bBandera = true;
    d.m_nSemana = 14;
    const Bytes db = Escribir(d);
    // Four bytes of competition, four left at zero, the date and the team. 0xFFFF needs only two
    // bytes but still travels in four.
    EXPECT_EQ(Bytes(db.begin(), db.begin() + 14), (Bytes{0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 6, 4, 0xEB, 0x07, 12, 0}));
    // Counted from the end again: the flag is the lone 1 and the week closes the body in four
    // bytes.
    EXPECT_EQ(Bytes(db.end() - 13, db.end()), (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 0, 14, 0, 0, 0}));
    CVTDADateReady dr;
    ASSERT_TRUE(Leer(dr, db));
    EXPECT_EQ(dr.m_nSemana, 14u);
    EXPECT_TRUE(dr.m_bBandera);
    // Covers the bytes between the two ends, which the comparisons above leave out.
    EXPECT_EQ(Escribir(dr), db);
}

// The sheet is two clubs, eight words of four bytes and a night flag: 37 bytes. After the format,
// the test follows the copy kept on receipt, which is shared by the class and must be forgotten at
// the end.
TEST(FormatosSesion, LaFichaDelPartidoLlevaPublicoYTiempoYSoloLosDaASuPartido)
{
    CPartido p;
    p.m_nLocal = 7;
    p.m_nVisitante = 9;
    p.m_nAforo = 40000;
    p.m_nAsistencia = 83;
    p.m_nAficionLocal = 70;
    p.m_nAficionVisitante = 30;
    p.m_nNieve = 0;
    p.m_nLluvia = 100;
    p.m_nTemperatura = 12;
    p.m_nTerreno = 2;
    p.m_bNoche = 1;
    CVTDAFichaPartido f;
    f.TomarDe(p);
    const Bytes b = Escribir(f);
    // 40000 is 0x9C40, so the capacity at offset 4 starts 0x40, 0x9C. The words follow at 8, 12
    // and so on up to the ground at 32, and the night flag is the byte at 36.
    EXPECT_EQ(b, (Bytes{7, 0, 9, 0, 0x40, 0x9C, 0, 0, 83, 0, 0, 0, 70, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0,
                        100, 0, 0, 0, 12, 0, 0, 0, 2, 0, 0, 0, 1}));
    CVTDAFichaPartido r;
    ASSERT_TRUE(Leer(r, b));
    for (size_t n = 0; n < b.size(); ++n) {
        CVTDAFichaPartido corto;
        EXPECT_FALSE(Leer(corto, Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)))) << n;
    }
    // A value out of its range does not read: (byte offset, value).
    const std::pair<size_t, int32_t> malos[] = {{4, -1}, {4, CVTDAFichaPartido::kMaxAforo + 1}, {8, 101},
                                                {12, -5}, {16, 200}, {20, 50}, {24, -2}, {28, 61},
                                                {28, -61}, {32, 5}};
    // Each case changes one word in a copy of the good body, so the refusal is due to that word
    // alone. Negative values go in as their 32-bit pattern, so the reader has to take them as
    // signed: -1 must not pass for a huge capacity.
    for (const auto& [pos, valor] : malos) {
        Bytes m = b;
        PonerU32(m, pos, static_cast<uint32_t>(valor));
        CVTDAFichaPartido x;
        EXPECT_FALSE(Leer(x, m)) << "offset " << pos << " value " << valor;
    }
    Bytes noche = b;
    // The flag is held to its range as well: 1 reads, 2 does not.
    noche.back() = 2;
    EXPECT_FALSE(Leer(r, noche));

    // Kept on receipt; a part's record of the same clubs takes them, another match's does not.
    CVTDAFichaPartido::Olvidar();
    // Read again because the refused body above went into this same object and may have left it
    // half changed.
    ASSERT_TRUE(Leer(r, b));
    CVTDAFichaPartido::Recibida(r);
    // Has only its clubs, so the values checked below can only come from the sheet received.
    CPartido parte;
    parte.m_nLocal = 7;
    parte.m_nVisitante = 9;
    ASSERT_TRUE(CVTDAFichaPartido::Completar(parte));
    EXPECT_EQ(parte.m_nAforo, 40000);
    EXPECT_EQ(parte.m_nAsistencia, 83);
    EXPECT_EQ(parte.m_nAficionLocal, 70);
    EXPECT_EQ(parte.m_nAficionVisitante, 30);
    EXPECT_EQ(parte.m_nLluvia, 100);
    EXPECT_EQ(parte.m_nTemperatura, 12);
    EXPECT_EQ(parte.m_nTerreno, 2);
    EXPECT_EQ(parte.m_bNoche, 1);
    // The same two clubs with the home side swapped are another match, so both ids must agree in
    // their places.
    CPartido vuelta;
    vuelta.m_nLocal = 9;
    vuelta.m_nVisitante = 7;
    EXPECT_FALSE(CVTDAFichaPartido::Completar(vuelta));
    EXPECT_EQ(vuelta.m_nAforo, 0);
    // The kept sheet is static; left behind, it would reach whatever test runs next in the
    // process.
    CVTDAFichaPartido::Olvidar();
    EXPECT_FALSE(CVTDAFichaPartido::Completar(parte));
}

// The goals and incidents beside a match part: their bytes, every count and value checked against
// what the body holds, and the record of the same clubs takes them all in place of its own.
TEST(FormatosSesion, LosSucesosDelPartidoLlevanGolesEIncidenciasYSoloLosDaASuPartido)
{
    CPartido p;
    p.m_nLocal = 7;
    p.m_nVisitante = 9;
    const CEventoPartido goles[] = {{258, 7, 901, CEventoPartido::kPrimeraParte, 12, 0},
                                    {903, 9, 5, CEventoPartido::kSegundaParte, 55, 1}};
    ASSERT_TRUE(p.SetEventos(goles, 2));
    p.m_aIncidencias.SetSize(1);
    p.m_aIncidencias[0] = {CIncidenciaPartido::kTarjeta, 20, 9, 907};
    CVTDASucesosPartido s;
    s.TomarDe(p);
    const Bytes b = Escribir(s);
    // A goal takes 8 bytes and an incident 6. In the goal's seventh byte the low bits are the kind
    // and 0x80 marks an own goal, so an own goal of the second half, kind 2, is 0x82. The second
    // goal starts at 16, the incidents' count is at 24 and the body ends at 34.
    EXPECT_EQ(b, (Bytes{7, 0, 9, 0, 2, 0, 0, 0,                    // clubs, two goals
                        2, 1, 7, 0, 0x85, 3, 1, 12,                // 258 of 7 past 901, first half, 12'
                        0x87, 3, 9, 0, 5, 0, 0x82, 55,             // 903 of 9, own goal, second half, 55'
                        1, 0, 0, 0, 1, 20, 9, 0, 0x8B, 3}));       // one card, 20', 907 of 9
    CVTDASucesosPartido r;
    bool todo = false;
    ASSERT_TRUE(Leer(r, b, &todo));
    EXPECT_TRUE(todo);
    ASSERT_EQ(r.m_aGoles.size(), 2u);
    EXPECT_EQ(r.m_aGoles[1].m_nGoleador, 903);
    EXPECT_EQ(r.m_aGoles[1].m_nPortero, 5);
    EXPECT_EQ(r.m_aGoles[1].m_nTipo, CEventoPartido::kSegundaParte);
    EXPECT_EQ(r.m_aGoles[1].m_nMinuto, 55);
    EXPECT_EQ(r.m_aGoles[1].m_bPropia, 1);
    EXPECT_EQ(r.m_aGoles[0].m_bPropia, 0);
    ASSERT_EQ(r.m_aIncidencias.size(), 1u);
    EXPECT_EQ(r.m_aIncidencias[0].m_nJugador, 907);
    EXPECT_EQ(r.m_aIncidencias[0].m_nMinuto, 20);
    EXPECT_EQ(Escribir(r), b);

    // A match with nothing yet is the clubs and two empty counts.
    CPartido vacio;
    vacio.m_nLocal = 7;
    vacio.m_nVisitante = 9;
    // The same object is filled again: the earlier goals and incidents must go, not be added to.
    s.TomarDe(vacio);
    EXPECT_EQ(Escribir(s), (Bytes{7, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    for (size_t n = 0; n < b.size(); ++n) {
        CVTDASucesosPartido corto;
        EXPECT_FALSE(Leer(corto, Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)))) << n;
    }
    // Malformed bodies: (what, byte offset, value, width).
    struct SMalo {
        const char* caso;
        size_t pos;
        uint32_t valor;
        int ancho;
    };
    // Offsets into the good body: 14 and 22 are the goals' kind bytes, 10 and 18 their clubs.
    // After the goals' count 26 bytes remain, so 3 goals would fit and 4, needing 32, do not. For
    // incidents, 0x80000000 times 6 wraps to 0 in 32 bits, so a size check done in that width
    // would let it through.
    const SMalo malos[] = {
        {"more goals than bytes", 4, 4, 4},
        {"a goal count near 2^32", 4, 0xFFFFFFFFu, 4},
        {"more goals than a match has", 4, CVTDASucesosPartido::kMaxGoles + 1, 4},
        {"more incidents than bytes", 24, 2, 4},
        {"an incident count near 2^32", 24, 0x80000000u, 4},
        {"a goal of no kind", 14, 0, 1},
        {"a goal of kind 6", 14, 6, 1},
        {"an own goal of kind 0", 22, 0x80, 1},
        {"a goal of a club that does not play", 10, 8, 2},
        {"a goal of club 0", 18, 0, 2},
        {"an incident of kind 4", 28, 4, 1},
        {"an incident of a club that does not play", 30, 11, 2},
    };
    for (const SMalo& m : malos) {
        Bytes x = b;
        // Only the named field is overwritten, in its own width, so its neighbours keep their good
        // values.
        PonerLE(x, m.pos, m.valor, m.ancho);
        CVTDASucesosPartido l;
        EXPECT_FALSE(Leer(l, x)) << m.caso;
    }

    // Kept on receipt from the server only; a part's record of the same clubs takes them (its own
    // goals and incidents replaced), another match's does not.
    constexpr uint32_t kServidor = 1;
    CVTDASucesosPartido::Olvidar();
    ASSERT_TRUE(Leer(r, b));
    // The second argument is the sender and the third the server: 4 is not 1, so the message is
    // turned away and nothing is stored.
    EXPECT_FALSE(CVTDASucesosPartido::Recibida(r, 4, kServidor));
    CPartido parte;
    parte.m_nLocal = 7;
    parte.m_nVisitante = 9;
    EXPECT_FALSE(CVTDASucesosPartido::Completar(parte)) << "a client's goals are not kept";
    ASSERT_TRUE(CVTDASucesosPartido::Recibida(r, kServidor, kServidor));
    // A goal of the part's own; if Completar added to the list instead of replacing it, there
    // would be three goals and this one would be first.
    const CEventoPartido viejo{1, 7, 2, CEventoPartido::kPrimeraParte, 3, 0};
    ASSERT_TRUE(parte.SetEventos(&viejo, 1));
    ASSERT_TRUE(CVTDASucesosPartido::Completar(parte));
    ASSERT_EQ(parte.GetNumEventos(), 2);
    EXPECT_EQ(parte.GetEvento(0).m_nGoleador, 258);
    EXPECT_EQ(parte.GetEvento(1).m_bPropia, 1);
    ASSERT_EQ(parte.m_aIncidencias.GetNum(), 1);
    EXPECT_EQ(parte.m_aIncidencias[0].m_nJugador, 907);
    // Home and away swapped again: the match must stay without goals although both clubs are
    // known.
    CPartido vuelta;
    vuelta.m_nLocal = 9;
    vuelta.m_nVisitante = 7;
    EXPECT_FALSE(CVTDASucesosPartido::Completar(vuelta));
    EXPECT_EQ(vuelta.GetNumEventos(), 0);
    // The full-time list replaces the half-time one of the same match.
    CVTDASucesosPartido final = r;
    final.m_aGoles.push_back({904, 9, 1, CEventoPartido::kSegundaParte, 80, 0});
    ASSERT_TRUE(CVTDASucesosPartido::Recibida(final, kServidor, kServidor));
    ASSERT_TRUE(CVTDASucesosPartido::Completar(parte));
    // Three goals, the two from before and the new one. Adding the new list to the old would give
    // five.
    EXPECT_EQ(parte.GetNumEventos(), 3);
    CVTDASucesosPartido::Olvidar();
    EXPECT_FALSE(CVTDASucesosPartido::Completar(parte));
}

// Each final carries one match record or two, as its own count says. The reading has to follow
// that count, or the next final would start at the wrong byte.
TEST(FormatosSesion, FinalesDeCopaConUnoODosPartidos)
{
    CVTDAPantFinalComp m;
    m.m_Fecha = {20, 5, 2027};
    m.m_aFinales.resize(2);
    m.m_aFinales[0].m_nCompeticion = 40;
    m.m_aFinales[0].m_nEquipo = 7;
    m.m_aFinales[0].m_Primero.m_nLocal = 7;
    m.m_aFinales[0].m_Primero.m_nVisitante = 8;
    m.m_aFinales[1].m_nCompeticion = 41;
    m.m_aFinales[1].m_nEquipo = 3;
    // The first final keeps the default, which the bytes below show to be 1.
    m.m_aFinales[1].m_nPartidos = 2;
    m.m_aFinales[1].m_Primero.m_nLocal = 3;
    m.m_aFinales[1].m_Primero.m_nVisitante = 4;
    m.m_aFinales[1].m_Segundo.m_nLocal = 4;
    m.m_aFinales[1].m_Segundo.m_nVisitante = 3;
    const Bytes b = Escribir(m);
    // Date, count, then the first entry's four words: competition, team, word, matches.
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 24),
              (Bytes{20, 5, 0xEB, 0x07, 2, 0, 0, 0, 40, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    CVTDAPantFinalComp r;
    r.m_aFinales.resize(5);  // whatever was there goes
    bool todo = false;
    ASSERT_TRUE(Leer(r, b, &todo));
    EXPECT_TRUE(todo);
    EXPECT_TRUE(r.MismoContenido(m));
    EXPECT_EQ(r.m_aFinales[0].m_Segundo.m_nLocal, 0u) << "a one-match final brings no second match";
    EXPECT_EQ(r.m_aFinales[1].m_Segundo.m_nVisitante, 3u);
    EXPECT_EQ(Escribir(r), b);
    // The single match record's length: the two-leg entry carries one more.
    const size_t unPartido = (b.size() - 4 - 4 - 32) / 3;
    // The date and count take 8 bytes and the two entries 16 each, 40 in all; what is left must be
    // three equal records, one for the first final and two for the second. The division above
    // drops a remainder, and this line catches it.
    EXPECT_EQ(b.size(), 4u + 4u + 32u + 3 * unPartido);
    // A change in the second leg alone must tell the contents apart.
    r.m_aFinales[1].m_Segundo.m_nLocal = 9;
    EXPECT_FALSE(r.MismoContenido(m));
    for (size_t n = 0; n < b.size(); n += 5) {
        CVTDAPantFinalComp corto;
        EXPECT_FALSE(Leer(corto, Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)))) << n;
    }
}

TEST(FormatosSesion, PeticionDeSeleccionYConexionSinTexto)
{
    // The request has no mark of its own: it is written as a list of no countries, and a body with
    // a count of 0 is read as a request.
    CVTDASeleccionEquipoInfo p;
    p.m_bPeticion = true;
    EXPECT_EQ(Escribir(p), (Bytes{0, 0, 0, 0}));
    CVTDASeleccionEquipoInfo r;
    EXPECT_FALSE(r.m_bPeticion);
    EXPECT_TRUE(Leer(r, {0, 0, 0, 0}));
    EXPECT_TRUE(r.m_bPeticion);

    CVTDAUserConnect u;
    std::strcpy(u.m_szNombre, "KLB");
    // The length with an empty text; the two characters of "no" make it 65 below.
    EXPECT_EQ(Escribir(u).size(), 63u);
    u.m_bRechazado = true;
    u.m_sTexto = "no";
    u.m_aGuid[15] = 0xEE;
    u.m_nValor = 513;
    u.m_nMotivo = kConexionPartidaOtroMundo;
    u.m_nCapacidades = kCapacidadesCliente;
    // The text's length is one byte at 42 and its two characters shift what follows: the last byte
    // of the id lands at 60, the value at 61 and 62 (513 is 0x0201, so 1 then 2), the reason at 63
    // and the capabilities at 64.
    const Bytes b = Escribir(u);
    ASSERT_EQ(b.size(), 65u);
    EXPECT_EQ(b[40], 0);
    EXPECT_EQ(b[41], 1);
    EXPECT_EQ(b[42], 2);
    EXPECT_EQ(b[60], 0xEE);
    EXPECT_EQ(b[61], 1);
    EXPECT_EQ(b[62], 2);
    EXPECT_EQ(b[63], kConexionPartidaOtroMundo);
    EXPECT_EQ(b[64], kCapacidadesCliente);
    CVTDAUserConnect v;
    ASSERT_TRUE(Leer(v, b));
    EXPECT_EQ(v.m_sTexto, "no");
    EXPECT_TRUE(v.m_bRechazado);
    EXPECT_EQ(v.m_nMotivo, kConexionPartidaOtroMundo);
    EXPECT_EQ(v.m_nCapacidades, kCapacidadesCliente);
    // A client of the older form ends its request at the reason: it takes none of the later
    // classes, none left over from a request read before.
    ASSERT_TRUE(Leer(v, Bytes(b.begin(), b.end() - 1)));
    EXPECT_EQ(v.m_nMotivo, kConexionPartidaOtroMundo);
    EXPECT_EQ(v.m_nCapacidades, 0u);
    // A server of the older form ends the answer at its value: no reason, none left over.
    ASSERT_TRUE(Leer(v, b));
    // The full body was read into the same object just before, so it holds a reason and
    // capabilities that this shorter body, two bytes less, has to clear.
    ASSERT_TRUE(Leer(v, Bytes(b.begin(), b.end() - 2)));
    EXPECT_TRUE(v.m_bRechazado);
    EXPECT_EQ(v.m_nValor, 513u);
    EXPECT_EQ(v.m_nMotivo, kConexionSinMotivo);
    EXPECT_EQ(v.m_nCapacidades, 0u);
}

TEST(FormatosSesion, RespuestaDeSeleccionPorPaisesEnSuOrden)
{
    CVTDASeleccionEquipoInfo s;
    // Added with country 2 before country 22 on purpose: the order on the wire must come from the
    // countries' fixed order and not from this list.
    s.m_aCompeticiones.push_back({70, 2, {{{1, false}}}});
    s.m_aCompeticiones.push_back({71, 22, {{{300, true}, {301, false}}}});
    const Bytes b = Escribir(s);
    // 5 countries: 22 first with competition 71, then 24, 36, 30 empty, then 2 with 70.
    const Bytes esperado = {5, 0, 0, 0, 22, 0, 0, 0, 1, 0, 0, 0, 71, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0,
                            0x2C, 1, 0, 0, 1, 0x2D, 1, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0,
                            30, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 70, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                            1, 0, 0, 0, 0};
    EXPECT_EQ(b, esperado);
    CVTDASeleccionEquipoInfo r;
    ASSERT_TRUE(Leer(r, b));
    // Competitions come back in the order of the bytes, 71 before 70, the reverse of how they were
    // added. The three empty countries leave nothing behind.
    ASSERT_EQ(r.m_aCompeticiones.size(), 2u);
    EXPECT_EQ(r.m_aCompeticiones[0].m_nPais, 22u);
    EXPECT_TRUE(r.m_aCompeticiones[0].m_aListas[0][0].m_bOcupado);
    EXPECT_EQ(r.m_aCompeticiones[1].m_aListas[0][0].m_nEquipo, 1u);
}

// A text longer than its field is not an error: what fits is kept and the rest is skipped, so that
// the next field still starts where it should.
TEST(FormatosSesion, TextosLargosSeCortanASuCampoYSeConsumen)
{
    struct {
        size_t largo;
        size_t guardado;
    } casos[] = {{255, 255}, {256, 255}, {300, 255}};
    for (const auto& c : casos) {
        // The length goes low byte first: 300 gives 0x2C, 0x01. The reader then keeps 255
        // characters and must pass over the other 45.
        Bytes b = {static_cast<uint8_t>(c.largo), static_cast<uint8_t>(c.largo >> 8)};
        b.insert(b.end(), c.largo, 'a');
        b.insert(b.end(), {9, 0});
        CVTDAChatMsg m;
        bool todo = false;
        ASSERT_TRUE(Leer(m, b, &todo));
        EXPECT_TRUE(todo);
        EXPECT_EQ(std::strlen(m.m_szTexto), c.guardado);
        EXPECT_EQ(m.m_nEquipo, 9u) << "the field after the text is read in its place";
    }
    // A smaller field: 20 characters arrive and 13 are kept, followed by the date, the value and
    // the flag.
    Bytes b = {20, 0};
    b.insert(b.end(), 20, 'b');
    b.insert(b.end(), {1, 1, 0xEB, 0x07, 0, 0, 1});
    CVTDAElegirNuevoEquipo e;
    ASSERT_TRUE(Leer(e, b));
    EXPECT_EQ(std::strlen(e.m_szNombre), 13u);
}

// The same message behaves by the channel it is tied to: on the host it writes the options, on a
// client an empty request; on a client it reads them, on the host it reads nothing.
TEST(FormatosSesion, DatosDelServidorSoloDelHostAlCliente)
{
    pruebared::CRedMemoria host, cliente;
    // The other end is left at its default, which makes it the host.
    cliente.m_bHost = false;
    CCanalMensajes canalHost(&host), canalCliente(&cliente);
    CVTDAServerData d;
    d.m_Opciones.m_sNombre = "Liga";
    d.m_Opciones.m_nMaxJugadores = 10;
    d.m_Opciones.m_nMaxJugadoresCliente = 2;
    d.m_Opciones.m_nTiempoPreparacion = 30;
    d.m_Opciones.m_nTiempoJuego = 45;
    d.m_Opciones.m_nDuracion = 3;
    d.m_Opciones.m_nFormaAviso = 1;
    d.m_Opciones.m_aBanderas[0] = 1;
    d.m_Opciones.m_aBanderas[8] = 1;
    d.m_Opciones.m_aBanderas[9] = 1;
    d.m_Opciones.m_aBanderas[10] = 1;
    d.m_Opciones.m_sTexto2 = "x";
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 11 is December; on the wire the month
    // is 12 and the year is whole.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 14;
    t.tm_hour = 18;
    t.tm_min = 30;
    t.tm_sec = 5;
    // Lets mktime decide about summer time for that date.
    t.tm_isdst = -1;
    // Made from local time, because the body carries local fields: the expected bytes are then the
    // same in any time zone.
    d.m_Opciones.m_nInicio = static_cast<uint32_t>(std::mktime(&t));

    d.m_pCanal = &canalCliente;
    EXPECT_TRUE(Escribir(d).empty()) << "a client's request is empty";
    d.m_pCanal = &canalHost;
    const Bytes b = Escribir(d);
    // Texts here have four-byte lengths. Flags 0 to 8 lie together in the middle, one byte each,
    // but 9 and 10 come at the very end, after the start's seven bytes: second, minute, hour, day,
    // month and year.
    const Bytes esperado = {4, 0, 0, 0, 'L', 'i', 'g', 'a', 10, 0, 0, 0, 2, 0, 0, 0, 30, 0, 0, 0, 45, 0, 0, 0,
                            3, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 'x',
                            5, 30, 18, 14, 12, 0xEA, 0x07, 1, 1};
    EXPECT_EQ(b, esperado);

    CVTDAServerData leido;
    leido.m_pCanal = &canalCliente;
    ASSERT_TRUE(Leer(leido, b));
    EXPECT_EQ(leido.m_Opciones.m_sNombre, "Liga");
    EXPECT_EQ(leido.m_Opciones.m_nInicio, d.m_Opciones.m_nInicio);
    EXPECT_EQ(leido.m_Opciones.m_aBanderas[8], 1);
    EXPECT_EQ(leido.m_Opciones.m_aBanderas[9], 1);
    EXPECT_EQ(leido.m_Opciones.m_aBanderas[10], 1);
    EXPECT_TRUE(leido.m_Opciones.m_bModosDeJuego);
    EXPECT_EQ(leido.m_Opciones.m_sTexto2, "x");
    // A body cut before the start fails; one that ends with the start (a server of the older
    // form), or a byte after it, reads with player statistics and coach mode unknown.
    const size_t antiguo = b.size() - 2;
    // One byte past the start is only half of the pair of flags, so it counts as none: n = size -
    // 1 must read just as n = size - 2 does.
    for (size_t n = 0; n < b.size(); ++n) {
        CVTDAServerData corto;
        corto.m_pCanal = &canalCliente;
        const bool leidoCorto = Leer(corto, Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_EQ(leidoCorto, n >= antiguo) << n;
        if (leidoCorto) {
            EXPECT_FALSE(corto.m_Opciones.m_bModosDeJuego) << n;
            EXPECT_EQ(corto.m_Opciones.m_aBanderas[9], 0) << n;
            EXPECT_EQ(corto.m_Opciones.m_aBanderas[10], 0) << n;
            EXPECT_EQ(corto.m_Opciones.m_aBanderas[8], 1) << n;
            EXPECT_EQ(corto.m_Opciones.m_nInicio, d.m_Opciones.m_nInicio) << n;
        }
    }
    // What a later form adds after the two flags stays unread.
    Bytes largo = b;
    largo.insert(largo.end(), {7, 7, 7});
    CVTDAServerData masLargo;
    masLargo.m_pCanal = &canalCliente;
    // Success with three bytes left over is right here, which is why no check for a whole reading
    // is made.
    ASSERT_TRUE(Leer(masLargo, largo));
    EXPECT_TRUE(masLargo.m_Opciones.m_bModosDeJuego);
    EXPECT_EQ(masLargo.m_Opciones.m_aBanderas[10], 1);
    CVTDAServerData enServidor;
    enServidor.m_pCanal = &canalHost;
    // Starts as true, so that the false checked below has to come from Leer.
    bool todo = true;
    EXPECT_TRUE(Leer(enServidor, b, &todo));
    EXPECT_FALSE(todo) << "the server reads nothing";
}

// The start a client reads is the local time of its six fields wherever that time fits the
// record's seconds since 1970, and no start otherwise; either way the client writes back the
// very fields it takes, so that the start reads alike however often it is passed on.
TEST(FormatosSesion, ElInicioDelServidorSeLeeComoSeEscribio)
{
    pruebared::CRedMemoria host, cliente;
    cliente.m_bHost = false;
    CCanalMensajes canalHost(&host), canalCliente(&cliente);
    // A server with no start set gives the body every case is built on; its start fields are
    // expected to be zeros.
    CVTDAServerData vacio;
    vacio.m_pCanal = &canalHost;
    const Bytes base = Escribir(vacio);
    // The start's seven bytes, then the two flags of player statistics and coach mode.
    ASSERT_GE(base.size(), 9u);
    // Nine bytes from the end: seven of the start and two flags. Cases replace the seven and put
    // the same two back.
    const size_t campos = base.size() - 9;
    const Bytes modos(base.end() - 2, base.end());
    // Reads a body whose start fields are these, and writes it back as the server would.
    const auto leer = [&](const Bytes& b, uint32_t& inicio, Bytes& escrito) {
        CVTDAServerData d;
        d.m_pCanal = &canalCliente;
        if (!Leer(d, b))
            return false;
        inicio = d.m_Opciones.m_nInicio;
        // Moved to the host's channel because on a client's the message would write an empty
        // request.
        d.m_pCanal = &canalHost;
        escrito = Escribir(d);
        return true;
    };

    // The record counts seconds in 32 bits, whose last falls on 7 February 2106 in UTC, so noon of
    // the 8th is past it in any time zone and 1 January still fits. Noon of 2 January 1970 is
    // likewise after the epoch everywhere. A day 0 or month 0 is no start, although mktime alone
    // would turn 0 June into 31 May.
    struct {
        int seg, min, hora, dia, mes, ano;
        bool inicio;  // a start, or none
    } lecturas[] = {
        {0, 0, 12, 2, 1, 1970, true},       {59, 59, 23, 31, 12, 1970, true},
        {5, 30, 18, 14, 12, 2026, true},    {0, 0, 0, 1, 1, 2106, true},
        {0, 0, 12, 8, 2, 2106, false},      {0, 0, 0, 1, 6, 2107, false},
        {0, 0, 0, 1, 1, 65535, false},      {0, 0, 0, 1, 1, 0, false},
        {0, 0, 0, 1, 1, 1900, false},       {0, 0, 0, 0, 0, 0, false},
        {0, 0, 12, 0, 6, 2026, false},      {0, 0, 12, 15, 0, 2026, false},
    };
    for (const auto& c : lecturas) {
        const std::string caso = std::to_string(c.ano) + "-" + std::to_string(c.mes) + "-" + std::to_string(c.dia);
        Bytes b(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(campos));
        b.insert(b.end(), {static_cast<uint8_t>(c.seg), static_cast<uint8_t>(c.min), static_cast<uint8_t>(c.hora),
                           static_cast<uint8_t>(c.dia), static_cast<uint8_t>(c.mes), static_cast<uint8_t>(c.ano),
                           static_cast<uint8_t>(c.ano >> 8)});
        b.insert(b.end(), modos.begin(), modos.end());
        // Not 0, so that a case with no start shows the reader really set it.
        uint32_t inicio = 1;
        Bytes escrito;
        ASSERT_TRUE(leer(b, inicio, escrito)) << caso;
        if (c.inicio) {
            ASSERT_NE(inicio, 0u) << caso;
            const std::time_t t = static_cast<std::time_t>(inicio);
            // Turned back into local fields and compared one by one, so no time zone is assumed by
            // the test.
            const std::tm* l = std::localtime(&t);
            ASSERT_NE(l, nullptr) << caso;
            EXPECT_EQ(l->tm_year + 1900, c.ano) << caso;
            EXPECT_EQ(l->tm_mon + 1, c.mes) << caso;
            EXPECT_EQ(l->tm_mday, c.dia) << caso;
            EXPECT_EQ(l->tm_hour * 3600 + l->tm_min * 60 + l->tm_sec, c.hora * 3600 + c.min * 60 + c.seg) << caso;
            EXPECT_EQ(escrito, b) << caso << ": written back as it came";
        } else {
            EXPECT_EQ(inicio, 0u) << caso;
            EXPECT_EQ(escrito, base) << caso << ": no start travels as zero fields";
        }
        // The bytes just written are read and written once more. The result must not move, or a
        // start would drift each time it is passed on.
        uint32_t otraVez = 1;
        Bytes reescrito;
        ASSERT_TRUE(leer(escrito, otraVez, reescrito)) << caso;
        EXPECT_EQ(otraVez, inicio) << caso;
        EXPECT_EQ(reescrito, escrito) << caso;
    }

    // Every start the server may hold reaches the client whole: the first seconds after 1970
    // (whose local day is still 1969 west of Greenwich) and the record's last second.
    for (const uint32_t inicio : {1u, 129600u, 1797265805u, 0xFFFFFFFFu}) {
        CVTDAServerData d;
        d.m_pCanal = &canalHost;
        d.m_Opciones.m_nInicio = inicio;
        // Starts at 0, which none of these starts is, so an unset result fails the comparison.
        uint32_t leido = 0;
        Bytes escrito;
        ASSERT_TRUE(leer(Escribir(d), leido, escrito)) << inicio;
        EXPECT_EQ(leido, inicio);
        // The client's copy must give the server's own bytes, not merely the same number of
        // seconds.
        EXPECT_EQ(escrito, Escribir(d)) << inicio;
    }
}

}  // namespace
