// The sample world's notice templates and their file.
#include "tools/notices/avisosmuestra.h"

#include <filesystem>
#include <string>

#include "core/aviso.h"
#include "core/plantillasavisos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/win/rutas.h"

namespace {

// Queues: 0 coaches, 1 doctor, 2 psychologist, 3 board, 4 secretary, 5 youth
// coach, 6 scout, 7 groundsman, 8 assistant. Kind 3 marks the economy's
// reminders, which automatic finances and the coach-only mode silence.
struct CMuestra {
    unsigned m_nTipo;
    unsigned char m_nCategoria, m_nPrioridad, m_nCola, m_nClase, m_nNivel;
    const char* m_pszTexto;
    const char* m_pszTexto2;  // a second variant, or null
};

const CMuestra kMuestras[] = {
    {1006, 4, 3, 7, 3, 1, "El césped del estadio está destrozado; lo estamos replantando.", nullptr},
    {1007, 4, 2, 3, 0, 1, "Las obras de las gradas han terminado.", "Ya están listas las nuevas gradas."},
    {1008, 4, 2, 3, 0, 1, "La ampliación del estadio está terminada.", nullptr},
    {1009, 4, 2, 3, 0, 1, "Los nuevos servicios del estadio ya funcionan.", nullptr},
    {1010, 4, 2, 3, 0, 1, "Las nuevas instalaciones del estadio están terminadas.", nullptr},
    {1011, 3, 5, 3, 3, 0, "Llevamos {D1} semanas con la caja en números rojos.", nullptr},
    {1026, 1, 3, 0, 0, 2, "Tenemos lesionados, sancionados y convocados esta semana.", nullptr},
    {1036, 1, 3, 1, 0, 1, "{NJ} estará {S2} de baja por {S3}.", nullptr},
    {1044, 2, 4, 4, 0, 1, "{LE} ha hecho una oferta por {NJ}.", nullptr},
    {1052, 3, 1, 3, 3, 2, "Convendría contratar un psicólogo para la plantilla.", nullptr},
    {1054, 3, 1, 3, 3, 2, "Necesitamos un encargado del campo.", nullptr},
    {1056, 1, 2, 1, 3, 2, "{NJ} lleva muchas semanas lesionado y no tiene seguro.", nullptr},
    {1060, 3, 4, 3, 3, 1, "La caja ha bajado mucho en las últimas cinco semanas.", nullptr},
    {1067, 3, 1, 3, 3, 2, "Un observador nos ayudaría a conocer a los rivales.", nullptr},
    {1086, 4, 2, 7, 3, 2, "El césped está en mal estado y no hay quien lo cuide.", nullptr},
    {1087, 3, 1, 3, 0, 2, "Bienvenido al club. Contrata a tus empleados cuanto antes.", nullptr},
    {1088, 3, 1, 3, 0, 2, "Revisa el estado de las cuentas del club.", nullptr},
    {1089, 3, 1, 3, 0, 2, "Prepara la plantilla para la temporada.", nullptr},
    {1090, 3, 1, 3, 0, 2, "Los aficionados esperan mucho de esta temporada.", nullptr},
    {1091, 1, 2, 0, 0, 2, "Hay varios jugadores lesionados.", nullptr},
    {1092, 1, 2, 0, 0, 2, "Hay varios jugadores que no podrán jugar.", nullptr},
    {1093, 1, 2, 0, 0, 2, "Varios jugadores están convocados con su selección.", nullptr},
    {1094, 1, 2, 0, 0, 2, "{NJ} está lesionado: {S2}.", nullptr},
    {1095, 1, 2, 0, 0, 2, "{NJ} no podrá jugar en {D1} partido{S2}.", nullptr},
    {1096, 1, 2, 0, 0, 2, "{NJ} está convocado con su selección.", nullptr},
    {1103, 2, 1, 4, 0, 2, "Seguimos observando a {NJ}.", nullptr},
    {1104, 2, 1, 4, 0, 2, "Seguimos negociando por {NJ}.", nullptr},
    {1114, 3, 4, 3, 3, 1, "La caja del club está en números rojos.", nullptr},
    {1127, 2, 3, 4, 0, 1, "La negociación por {NJ} ha terminado.", nullptr},
    {1149, 1, 2, 0, 0, 2, "{NJ} está sancionado {D1} partido{S2}.", nullptr},
    {1150, 1, 2, 0, 0, 2, "{NJ} tiene un problema personal.", nullptr},
    {1154, 4, 1, 3, 0, 2, "Puedes gestionar tú mismo las vallas publicitarias.", nullptr},
    {1155, 2, 3, 4, 0, 1, "{LE} ha mejorado su oferta por {NJ}.", nullptr},
    {1156, 5, 2, 3, 3, 2, "Se han agotado los {S2} de la tienda.", nullptr},
    {1157, 5, 1, 3, 3, 2, "La tienda del club no tiene género: haz un pedido.", nullptr},
    {1159, 3, 2, 3, 3, 2, "Una prima por ganar animaría a los jugadores.", nullptr},
    {1162, 3, 1, 3, 0, 2, "Empieza una nueva temporada: revisa tus empleados.", nullptr},
    {1165, 1, 2, 0, 0, 2, "Hay jugadores con problemas esta semana.", nullptr},
    {1167, 5, 2, 3, 3, 2, "Quedan {S3} unidades de {S2} en la tienda.", nullptr},
    {1180, 1, 2, 0, 0, 2, "Revisa la alineación antes del partido.", nullptr},
    {1200, 5, 2, 3, 3, 2, "{S2} caducan la semana que viene.", nullptr},
    {1201, 5, 2, 3, 3, 2, "{S2} se han agotado en los bares del estadio.", nullptr},
    {1202, 5, 2, 3, 3, 2, "Han caducado {S2} por valor de {S3}.", nullptr},
    {1513, 6, 2, 0, 0, 2, "{NJ} está sobrecargado de entrenamientos.", nullptr},
    {1514, 6, 3, 0, 0, 1, "La plantilla no entrena nada esta semana.", nullptr},
    {1515, 6, 2, 0, 0, 2, "Hay muchos jugadores sin entrenamiento asignado.", nullptr},
    {1516, 6, 2, 0, 0, 2, "Varios jugadores están sobrecargados de entrenamientos.", nullptr},
    {1517, 6, 4, 1, 0, 1, "{NJ} se ha lesionado por exceso de entrenamiento.", nullptr},
    {1527, 3, 3, 3, 0, 1, "Varias marcas quieren patrocinar la camiseta {DE}.", nullptr},
    {3002, 1, 4, 1, 0, 1, "{NJ} estará {D1} {S2} de baja por {S3}.", nullptr},
    {3004, 1, 4, 1, 0, 1, "{NJ} sufre una lesión grave: {S3}.", nullptr},
    {5000, 3, 4, 3, 3, 1, "Puedes pedir un crédito para salir de los números rojos.", nullptr},
    {5001, 3, 6, 3, 0, 0, "La directiva está muy preocupada por la deuda del club.", nullptr},
    {6005, 2, 2, 4, 0, 2, "Hay novedades sobre {NJ} {DE}.", nullptr},
    {9009, 2, 3, 4, 0, 1, "{LE} ha retirado su oferta por {NJ}.", nullptr},
};

}  // namespace

void CrearPlantillasMuestra(CPlantillasAvisos& tabla)
{
    tabla.Vaciar();
    tabla.SetSize(static_cast<int>(sizeof kMuestras / sizeof kMuestras[0]));
    int i = 0;
    for (const CMuestra& m : kMuestras) {
        CPlantillaAviso& p = tabla[i++];
        p.m_nTipo = m.m_nTipo;
        p.m_nCategoria = m.m_nCategoria;
        p.m_nPrioridad = m.m_nPrioridad;
        p.m_nCola = m.m_nCola;
        p.m_nClase = m.m_nClase;
        p.m_nNivel = m.m_nNivel;
        p.m_aVariantes.Anadir(DuplicarTexto(m.m_pszTexto, -1));
        if (m.m_pszTexto2)
            p.m_aVariantes.Anadir(DuplicarTexto(m.m_pszTexto2, -1));
    }
}

bool GrabarPlantillasMuestra(const char* carpetaJuego)
{
    std::error_code error;
    const std::filesystem::path dbdat = std::filesystem::path(carpetaJuego) / "dbdat";
    std::filesystem::create_directories(dbdat, error);
    CPlantillasAvisos tabla;
    CrearPlantillasMuestra(tabla);
    // The writer takes paths of the program, inside the game folder.
    const std::string anterior = GetCarpetaJuego();
    SetCarpetaJuego(carpetaJuego);
    bool bien = false;
    {
        CNXWriteBinaryFile f;
        if (f.Open(CPlantillasAvisos::kArchivo)) {
            try {
                EscribirPlantillasAvisos(f, tabla);
                bien = f.Close();
            } catch (int) {
                bien = false;
            }
        }
    }
    SetCarpetaJuego(anterior);
    return bien;
}
