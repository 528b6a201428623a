#pragma once

// One group's grant of a task.
struct TTareaGrupo
{
    int Grupo = 0;
    bool activa = false;
};
