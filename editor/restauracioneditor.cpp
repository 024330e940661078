// The team editor's restore buttons: players and teams read back from the clean copies the editor
// wrote the first time it showed them, kits deleted so that the kits as shipped apply again.
#include <cstdio>
#include <string>
#include <vector>

#include "app/enlacejuego.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/ficheroseditor.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "editor/klbwineditorequipacion.h"
#include "platform/win/busqueda.h"
#include "platform/win/ficheros.h"
#include "texts/tx_editorequipacion.h"

namespace {

const char* const kCarpetaEditorRest = "dbdat\\editor\\";
const char* const kCarpetaKitsRest = "simuldat\\texturas\\camisetas\\";

// The plain files a pattern of one folder finds: names with a folder separator (which a name on
// disk may hold here) or of folders are passed over, so that a deletion never leaves the folder.
std::vector<std::string> FicherosDeCarpetaRest(const std::string& carpeta, const char* patron)
{
    std::vector<std::string> nombres;
    for (const SFicheroEncontrado& f : BuscarFicheros((carpeta + patron).c_str()))
        if (!f.carpeta && f.nombre.find_first_of("\\/:") == std::string::npos)
            nombres.push_back(f.nombre);
    return nombres;
}

void LiberarPaqueteRest()
{
    if (EnlaceJuego().m_pLiberarPaqueteSimulador)
        EnlaceJuego().m_pLiberarPaqueteSimulador();
}

void BorrarKitRest(const char* formato, int numero)
{
    char ruta[128];
    std::snprintf(ruta, sizeof ruta, formato, numero);
    DeleteFileA((std::string(kCarpetaKitsRest) + ruta).c_str());
}

}  // namespace

void KLBWinEditorEquipacion::LimpiarEntrada(std::size_t i)
{
    if (i >= m_aEntradas.size())
        return;
    m_aEntradas[i] = CEntradaEditorJugador();
}

void KLBWinEditorEquipacion::RestaurarJugadorEn(int i)
{
    CJugador* j = m_pEquipo ? m_pEquipo->GetJugador(i) : nullptr;
    if (!j)
        return;
    char ruta[64];
    DeleteFileA(RutaEditorJugador(ruta, sizeof ruta, j->m_nId, false));
    j->LeerEditor(true);
    LimpiarEntrada(static_cast<std::size_t>(i));
}

int KLBWinEditorEquipacion::Restaurar(int modo)
{
    switch (modo) {
    case 0:
        if (m_pJugador && m_pEquipo) {
            RestaurarJugadorEn(static_cast<int>(m_nJugador));
            PonerJugador(m_pJugador);
            MostrarPuntos();
        }
        break;
    case 1:
        if (m_pEquipo) {
            for (int i = 0; i < m_pEquipo->GetNumJugadores(); ++i)
                RestaurarJugadorEn(i);
            if (m_pJugador)
                PonerJugador(m_pJugador);
            MostrarPuntos();
        }
        break;
    case 2: {
        // Only the edited copies ("j", "eq"); the clean copies start with "bj" and "beq".
        for (const std::string& nombre : FicherosDeCarpetaRest(kCarpetaEditorRest, "j*.dbc")) {
            uint32_t id = 0;
            if (IdDeFicheroEditor(nombre.c_str(), "j", 5, id) && id != 0 && CContextoJuego::m_pListaJugadores)
                if (CJugador* j = CContextoJuego::m_pListaJugadores->GetJugador(id))
                    j->LeerEditor(true);
            DeleteFileA((std::string(kCarpetaEditorRest) + nombre).c_str());
        }
        for (const std::string& nombre : FicherosDeCarpetaRest(kCarpetaEditorRest, "eq*.dbc")) {
            uint32_t id = 0;
            if (IdDeFicheroEditor(nombre.c_str(), "eq", 4, id) && id != 0 && CContextoJuego::m_pListaEquipos)
                if (CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(id))
                    e->LeerEditor(true);
            DeleteFileA((std::string(kCarpetaEditorRest) + nombre).c_str());
        }
        if (m_pEquipo && m_pJugador) {
            for (std::size_t i = 0; i < m_aEntradas.size(); ++i)
                LimpiarEntrada(i);
            PonerJugador(m_pJugador);
            PonerEquipo(m_pEquipo);
            MostrarPuntos();
        }
        Invalidate();
        break;
    }
    case 3:
        if (m_pEquipo) {
            LiberarPaqueteRest();
            const int t = static_cast<int>(m_nIdEquipo);
            const int n = CKitsEditor::NumeroPortero(t);
            BorrarKitRest("a\\ca%04d.gif", t);
            BorrarKitRest("a\\da%04d.gif", t);
            BorrarKitRest("b\\cb%04d.gif", t);
            BorrarKitRest("b\\db%04d.gif", t);
            BorrarKitRest("ropaport%02d.gif", n);
            BorrarKitRest("dorsalport%02d.gif", n);
            // The team's clean copies go too: the end of every game copies them back over the kits,
            // which would bring the restored kit back.
            BorrarKitRest("backup\\a\\ca%04d.gif", t);
            BorrarKitRest("backup\\a\\da%04d.gif", t);
            BorrarKitRest("backup\\b\\cb%04d.gif", t);
            BorrarKitRest("backup\\b\\db%04d.gif", t);
            if (m_pJugador)
                PonerJugador(m_pJugador);
            m_Kits.ReiniciarSeleccion();
        }
        break;
    case 4: {
        LiberarPaqueteRest();
        static const char* const kGrupos[][3] = {
            {"a\\", "ca*.gif", "da*.gif"},
            {"b\\", "cb*.gif", "db*.gif"},
            {"", "ropaport*.gif", "dorsalport*.gif"},
            {"backup\\a\\", "ca*.gif", "da*.gif"},
            {"backup\\b\\", "cb*.gif", "db*.gif"},
        };
        for (const auto& g : kGrupos) {
            const std::string carpeta = std::string(kCarpetaKitsRest) + g[0];
            for (int k = 1; k <= 2; ++k)
                for (const std::string& nombre : FicherosDeCarpetaRest(carpeta, g[k]))
                    DeleteFileA((carpeta + nombre).c_str());
        }
        m_Kits.ReiniciarSeleccion();
        break;
    }
    default: break;
    }
    CargarEquipaciones();
    return 1;
}

void KLBWinEditorEquipacion::OnRestaurar(CRORIridow* control)
{
    if (!control)
        return;
    static const char* const* const kPreguntas[5] = {
        &tx_editorequipacion::TX_AVISO_REST1JUG1EQUI, &tx_editorequipacion::TX_AVISO_RESTnJUG1EQUI,
        &tx_editorequipacion::TX_AVISO_RESTnJUGnEQUI, &tx_editorequipacion::TX_AVISO_REST1CAMnEQUI,
        &tx_editorequipacion::TX_AVISO_RESTnCAMnEQUI};
    const int modo = static_cast<int>(control->GetId()) - static_cast<int>(kIdRestaurar);
    if (modo < 0 || modo >= 5)
        return;
    // The modes of the current player, team and kit need a loaded team.
    if ((modo == 0 || modo == 1 || modo == 3) && !m_pEquipo)
        return;
    if (Preguntar(*kPreguntas[modo]))
        Restaurar(modo);
}
