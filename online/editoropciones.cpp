// The online game options editor's commands.
#include "online/editoropciones.h"

#include <cstdio>

#include "core/fecha.h"
#include "texts/tx_Online.h"

namespace {

// Turns button and check box ids into changes to one COpcionesServidor record and to the label
// texts beside it. Comando is the entry point: ids 100 to 134 go through the group table, later
// ones through its chain of cases, with PasoInicio moving the start time and RefrescarCampos
// rewriting its labels. Limits and flags reach the record at once; the name, the texts and the
// start time only on accept, so PonerTextos must come before it.
struct SGrupoEditor {
    uint32_t primero;
    int cuenta;
    const uint32_t* valores;
};

// A value's place in its table is the command id minus the group's first id: command 111 is index
// 2 of kPreparacion and stores 30.
constexpr uint32_t kJugadoresPartida[] = {32, 64, 128, 0};
constexpr uint32_t kJugadoresCliente[] = {1, 2, 3, 5, 10};
constexpr uint32_t kPreparacion[] = {5, 15, 30, 60, 720, 1440, 2880};
constexpr uint32_t kTiempoJuego[] = {2, 5, 10, 15, 360, 720, 1440};
constexpr uint32_t kTemporadas[] = {1, 3, 5, 10, 15, 30, 50, 100};
constexpr uint32_t kFormaAviso[] = {0, 1, 2};

// Command 131 belongs to the seasons' group but stores nothing: its group counts nine commands
// with eight values.
const SGrupoEditor kGruposEditor[6] = {{100, 4, kJugadoresPartida}, {104, 5, kJugadoresCliente},
                                       {109, 7, kPreparacion},      {116, 7, kTiempoJuego},
                                       {123, 9, kTemporadas},       {132, 3, kFormaAviso}};

// The case numbers follow the order of kGruposEditor; moving a row there means moving its case
// here.
uint32_t* CampoGrupo(COpcionesServidor& o, int grupo)
{
    switch (grupo) {
        case 0:
            return &o.m_nMaxJugadores;
        case 1:
            return &o.m_nMaxJugadoresCliente;
        case 2:
            return &o.m_nTiempoPreparacion;
        case 3:
            return &o.m_nTiempoJuego;
        case 4:
            return &o.m_nDuracion;
        default:
            return &o.m_nFormaAviso;
    }
}

// A null format falls back to the bare number, and longer results are cut at 63 characters.
std::string FormatoEditor(const char* formato, unsigned valor)
{
    char b[64];
    std::snprintf(b, sizeof b, formato ? formato : "%u", valor);
    return b;
}

}  // namespace

std::time_t CEditorOpcionesOnline::Ahora() const
{
    return m_pReloj ? m_pReloj() : std::time(nullptr);
}

void CEditorOpcionesOnline::PonerTextos(const char* nombre, const char* texto1, const char* texto2)
{
    m_sNombre = nombre ? nombre : "";
    m_sTexto1 = texto1 ? texto1 : "";
    m_sTexto2 = texto2 ? texto2 : "";
}

void CEditorOpcionesOnline::Desplazamiento(int notificacion, int posicion)
{
    if (notificacion < 12 || notificacion > 16)
        return;
    m_nPosicion = posicion;
    m_bFocoTexto2 = true;
}

// The index is not checked here; Comando passes only 0 to 7, 9 and 10.
void CEditorOpcionesOnline::Marcar(int bandera, int marcado)
{
    m_Opciones.m_aBanderas[bandera] = marcado ? 1 : 0;
}

int CEditorOpcionesOnline::Comando(uint32_t id, const char* rotulo, int marcado)
{
    for (int g = 0; g < 6; ++g) {
        const SGrupoEditor& grupo = kGruposEditor[g];
        if (id < grupo.primero || id >= grupo.primero + static_cast<uint32_t>(grupo.cuenta))
            continue;
        m_asEtiquetas[g] = rotulo ? rotulo : "";
        const uint32_t i = id - grupo.primero;
        // Index 8 lies past the eight values of kTemporadas, so this must return before the lookup
        // below.
        if (g == 4 && i == 8)
            return 0;  // the last seasons' button: the label only
        *CampoGrupo(m_Opciones, g) = grupo.valores[i];
        return 0;
    }
    if (id >= 135 && id <= 139) {
        Marcar(static_cast<int>(id - 135), marcado);
    } else if (id == 140) {
        Marcar(5, marcado);
        // Switching on restarts from a fixed hour at the current time. Switching off clears the
        // labels and the timer but keeps the mode and the hour, which accept still reads.
        m_bInicioActivo = marcado != 0;
        if (marcado) {
            m_sModo = tx_Online::TX_FOR_COM_CLIENTES[0];
            m_nModo = kHoraFija;
            m_nHora = Ahora();
            m_bTimer = true;
            RefrescarCampos();
        } else {
            m_sModo.clear();
            for (std::string& c : m_asCampos)
                c.clear();
            m_bTimer = false;
        }
    } else if (id == 141) {
        Marcar(6, marcado);
    } else if (id == 142) {
        Marcar(7, marcado);
        m_bTextosActivos = marcado != 0;
        if (!marcado) {
            m_sTexto1.clear();
            m_sTexto2.clear();
        }
    } else if (id == 153) {
        Marcar(9, marcado);
    } else if (id == 154) {
        Marcar(10, marcado);
    } else if (id >= 143 && id <= 150) {
        // The step runs first because the labels are built from the values it leaves.
        PasoInicio(id);
        if (id == 143 || id == 144)
            m_sModo = rotulo ? rotulo : "";
        RefrescarCampos();
    } else if (id == kAceptar) {
        m_Opciones.m_sNombre = m_sNombre;
        m_Opciones.m_sTexto1 = m_sTexto1;
        m_Opciones.m_sTexto2 = m_sTexto2;
        // The countdown runs from the moment of accept: 1 day, 2 hours and 30 minutes give now
        // plus 95400 seconds.
        const std::time_t inicio =
            m_nModo == kCuentaAtras
                ? Ahora() + static_cast<std::time_t>(m_nDias) * 86400 + m_nHoras * 3600 + m_nMinutos * 60
                : m_nHora;
        // The field is unsigned, so a time before 1970 is stored as 0 instead of wrapping to a
        // huge value.
        m_Opciones.m_nInicio = inicio < 0 ? 0u : static_cast<uint32_t>(inicio);
        return 915;
    }
    return 0;
}

void CEditorOpcionesOnline::PasoInicio(uint32_t id)
{
    if (id == 143) {
        m_nModo = kHoraFija;
        m_nHora = Ahora();
        m_bTimer = true;
        return;
    }
    if (id == 144) {
        m_nModo = kCuentaAtras;
        m_bTimer = false;
        m_nDias = m_nHoras = m_nMinutos = 0;
        return;
    }
    // Ids 145 to 150 are down/up pairs: 148 gives offset 3, which is odd (up), and 3 / 2 = 1, the
    // hours.
    const bool menos = (id - 145) % 2 == 0;
    const int paso = static_cast<int>(id - 145) / 2;  // 0 days, 1 hours, 2 minutes
    if (m_nModo == kCuentaAtras) {
        int* contador = paso == 0 ? &m_nDias : paso == 1 ? &m_nHoras : &m_nMinutos;
        const int maximo = paso == 0 ? kMaxDias : paso == 1 ? kMaxHoras : kMaxMinutos;
        // Counters stop at their limits and never carry: a press up at 60 minutes leaves the hours
        // alone.
        if (menos && *contador > 0)
            --*contador;
        else if (!menos && *contador < maximo)
            ++*contador;
        return;
    }
    const std::time_t segundos = paso == 0 ? 86400 : paso == 1 ? 3600 : 60;
    if (!menos)
        m_nHora += segundos;
    else if (m_nHora > Ahora())
        m_nHora -= segundos;
}

void CEditorOpcionesOnline::RefrescarCampos()
{
    if (m_nModo == kCuentaAtras) {
        m_asCampos[0] = FormatoEditor(tx_Online::TF_DIAS_u, static_cast<unsigned>(m_nDias));
        m_asCampos[1] = FormatoEditor(tx_Online::TF_HORAS_s, static_cast<unsigned>(m_nHoras));
        m_asCampos[2] = FormatoEditor(tx_Online::TF_MINUTOS_u, static_cast<unsigned>(m_nMinutos));
        return;
    }
    std::tm t{};
    const std::time_t h = m_nHora;
    localtime_r(&h, &t);
    char b[64];
    // tm counts months from 0 and years from 1900, hence the two additions.
    m_asCampos[0] = CNXDate(t.tm_mday, t.tm_mon + 1, t.tm_year + 1900).FormatearCorto(b, sizeof b);
    m_asCampos[1] = FormatoEditor(tx_Online::TF_HORAS_s, static_cast<unsigned>(t.tm_hour));
    m_asCampos[2] = FormatoEditor(tx_Online::TF_MINUTOS_u, static_cast<unsigned>(t.tm_min));
}
