// The file-system layer: everything a file-system module is written against.
#pragma once

#include "Platform/FSKit/FSItem.h"
#include "Platform/FSKit/FSResource.h"
#include "Platform/FSKit/FSTask.h"
#include "Platform/FSKit/FSTypes.h"
#include "Platform/FSKit/FSUnaryFileSystem.h"
#include "Platform/FSKit/FSVolume.h"
