// Tests of the online game options editor's commands: each group's values, the check boxes, the
// start time's bounds in both modes and what the accept stores.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "online/editoropciones.h"
#include "texts/tx_Online.h"

namespace {

// Drives the options editor with numeric commands and reads back its options, labels, fields and
// flags. The editor takes the time from RelojEditor, which returns this global, so a test moves
// time by changing it and no result depends on the real clock. Each test gets its own editor from
// Editor() and checks state after each command or after the accept, which is expected to return
// 915.
std::time_t g_nAhoraEditor = 1'700'000'000;
std::time_t RelojEditor()
{
    return g_nAhoraEditor;
}

// Resets the shared clock before building the editor, because one test moves it forward and the
// change would otherwise reach tests run later in the same process.
CEditorOpcionesOnline Editor()
{
    g_nAhoraEditor = 1'700'000'000;
    CEditorOpcionesOnline e;
    e.PonerReloj(&RelojEditor);
    return e;
}

}  // namespace

TEST(EditorOpcionesOnline, CadaGrupoGuardaSuValor)
{
    // Command primero + i must store valores[i] in campo and put its text in label grupo. For
    // example, 104 + 3 = 107 stores 5 in m_nMaxJugadoresCliente.
    struct SCaso {
        uint32_t primero;
        std::vector<uint32_t> valores;
        uint32_t COpcionesServidor::*campo;
        int grupo;
    };
    const SCaso casos[] = {
        {100, {32, 64, 128, 0}, &COpcionesServidor::m_nMaxJugadores, 0},
        {104, {1, 2, 3, 5, 10}, &COpcionesServidor::m_nMaxJugadoresCliente, 1},
        {109, {5, 15, 30, 60, 720, 1440, 2880}, &COpcionesServidor::m_nTiempoPreparacion, 2},
        {116, {2, 5, 10, 15, 360, 720, 1440}, &COpcionesServidor::m_nTiempoJuego, 3},
        {123, {1, 3, 5, 10, 15, 30, 50, 100}, &COpcionesServidor::m_nDuracion, 4},
        {132, {0, 1, 2}, &COpcionesServidor::m_nFormaAviso, 5},
    };
    CEditorOpcionesOnline e = Editor();
    for (const SCaso& c : casos)
        for (size_t i = 0; i < c.valores.size(); ++i) {
            // The label holds the id, so it is unique to the command and cannot be confused with
            // the "antes" left by the command before it.
            const std::string rotulo = "b" + std::to_string(c.primero + i);
            // A different value first, so a command that stores nothing is seen.
            e.Comando(c.primero + static_cast<uint32_t>((i + 1) % c.valores.size()), "antes");
            EXPECT_EQ(e.Comando(c.primero + static_cast<uint32_t>(i), rotulo.c_str()), 0);
            EXPECT_EQ(e.Opciones().*c.campo, c.valores[i]) << c.primero + i;
            EXPECT_EQ(e.Etiqueta(c.grupo), rotulo) << c.primero + i;
        }
    // 131 changes the label and leaves the length as it was.
    e.Comando(126, "10");
    e.Comando(131, "OTRO");
    EXPECT_EQ(e.Etiqueta(4), "OTRO");
    // 126 is 123 + 3, so it stored the group's fourth value, 10, which must survive 131.
    EXPECT_EQ(e.Opciones().m_nDuracion, 10u);
}

TEST(EditorOpcionesOnline, CasillasYTextos)
{
    CEditorOpcionesOnline e = Editor();
    // Ids and flag indexes do not run in step: 140 (flag 5) and 142 (flag 7) also drive other
    // state and are checked apart.
    const std::pair<uint32_t, int> casillas[] = {{135, 0}, {136, 1}, {137, 2}, {138, 3}, {139, 4},
                                                 {141, 6}, {153, 9}, {154, 10}};
    for (const auto& [id, bandera] : casillas) {
        e.Comando(id, "", 1);
        EXPECT_EQ(e.Opciones().m_aBanderas[bandera], 1) << id;
        e.Comando(id, "", 0);
        EXPECT_EQ(e.Opciones().m_aBanderas[bandera], 0) << id;
    }
    e.Comando(142, "", 1);
    EXPECT_TRUE(e.TextosActivos());
    e.PonerTextos("Liga", "uno", "dos");
    e.Comando(142, "", 0);
    EXPECT_FALSE(e.TextosActivos());
    EXPECT_EQ(e.Comando(CEditorOpcionesOnline::kAceptar), 915);
    EXPECT_EQ(e.Opciones().m_sNombre, "Liga");
    EXPECT_EQ(e.Opciones().m_sTexto1, "") << "unmarking the texts empties them";
    EXPECT_EQ(e.Opciones().m_aBanderas[7], 0);
    // Only the first argument differs between the two calls: 11 leaves the focus off the second
    // text, 14 puts it there.
    e.Desplazamiento(11, 9);
    EXPECT_FALSE(e.FocoEnSegundoTexto());
    e.Desplazamiento(14, 9);
    EXPECT_EQ(e.PosicionBarra(), 9);
    EXPECT_TRUE(e.FocoEnSegundoTexto());
}

TEST(EditorOpcionesOnline, CuentaAtrasConSusTopes)
{
    CEditorOpcionesOnline e = Editor();
    e.Comando(140, "", 1);
    EXPECT_TRUE(e.InicioActivo());
    EXPECT_TRUE(e.TimerActivo());
    EXPECT_EQ(e.EtiquetaModo(), tx_Online::TX_FOR_COM_CLIENTES[0]);
    e.Comando(144, "CUENTA ATRAS");
    EXPECT_EQ(e.Modo(), CEditorOpcionesOnline::kCuentaAtras);
    EXPECT_FALSE(e.TimerActivo());
    EXPECT_EQ(e.EtiquetaModo(), "CUENTA ATRAS");
    struct SCaso {
        uint32_t menos, mas;
        int maximo;
        int (CEditorOpcionesOnline::*valor)() const;
    };
    const SCaso casos[] = {{145, 146, 365, &CEditorOpcionesOnline::Dias},
                           {147, 148, 24, &CEditorOpcionesOnline::Horas},
                           {149, 150, 60, &CEditorOpcionesOnline::Minutos}};
    for (const SCaso& c : casos) {
        e.Comando(c.menos);
        EXPECT_EQ((e.*c.valor)(), 0) << c.menos << " stops at 0";
        // Five presses beyond the limit must have no effect. For days, 370 presses stop at 365,
        // and the single step down then gives 364, so no surplus is kept.
        for (int i = 0; i < c.maximo + 5; ++i)
            e.Comando(c.mas);
        EXPECT_EQ((e.*c.valor)(), c.maximo) << c.mas;
        e.Comando(c.menos);
        EXPECT_EQ((e.*c.valor)(), c.maximo - 1);
    }
    EXPECT_EQ(e.Campo(0), "364 días");
    EXPECT_EQ(e.Campo(1), "23 H.");
    EXPECT_EQ(e.Campo(2), "59 M.");
    EXPECT_EQ(e.Comando(CEditorOpcionesOnline::kAceptar), 915);
    // The steps down left 364 days, 23 hours and 59 minutes: 31,449,600 + 82,800 + 3,540 =
    // 31,535,940 seconds after the clock's time.
    EXPECT_EQ(e.Opciones().m_nInicio, static_cast<uint32_t>(g_nAhoraEditor + 364 * 86400 + 23 * 3600 + 59 * 60));
    // Unmarking the start time empties the fields; the accept stores the current mode's time.
    e.Comando(140, "", 0);
    EXPECT_EQ(e.Campo(0), "");
    EXPECT_EQ(e.EtiquetaModo(), "");
    EXPECT_FALSE(e.InicioActivo());
    EXPECT_EQ(e.Opciones().m_aBanderas[5], 0);
}

TEST(EditorOpcionesOnline, HoraFijaNoRetrocedeAntesDeAhora)
{
    CEditorOpcionesOnline e = Editor();
    e.Comando(140, "", 1);
    const std::time_t ahora = g_nAhoraEditor;
    EXPECT_EQ(e.Hora(), ahora);
    for (uint32_t atras : {145u, 147u, 149u}) {
        e.Comando(atras);
        EXPECT_EQ(e.Hora(), ahora) << atras << ": not later than now";
    }
    e.Comando(150);  // one minute ahead
    // The step back is judged by the value before it, not by its result: 60 s ahead is enough to
    // land 86,340 s in the past, where the next step back is refused.
    e.Comando(145);  // less than a day ahead: still a whole day back
    EXPECT_EQ(e.Hora(), ahora + 60 - 86400);
    e.Comando(145);
    EXPECT_EQ(e.Hora(), ahora + 60 - 86400) << "now in the past: refused";
    // Steps forward work from a past value too: two days and one hour take -86,340 s to +90,060 s.
    e.Comando(146);
    e.Comando(146);
    e.Comando(148);
    EXPECT_EQ(e.Hora(), ahora + 60 + 86400 + 3600);
    g_nAhoraEditor += 10;  // time goes on; the fixed value stays
    EXPECT_EQ(e.Comando(CEditorOpcionesOnline::kAceptar), 915);
    // A start recomputed from the clock at the accept would be 10 s later than this.
    EXPECT_EQ(e.Opciones().m_nInicio, static_cast<uint32_t>(ahora + 60 + 86400 + 3600));
    std::tm t{};
    const std::time_t h = e.Hora();
    // The expected text is built in the machine's own time zone, so the test does not depend on
    // where it runs.
    localtime_r(&h, &t);
    EXPECT_EQ(e.Campo(0), std::to_string(t.tm_mday) + "/" + std::to_string(t.tm_mon + 1) + "/" +
                              std::to_string(t.tm_year + 1900));
    EXPECT_EQ(e.Campo(1), std::to_string(t.tm_hour) + " H.");
}
