/*
 * Unicode normalisation of names crossing the bridge, over ICU: composed (NFC) into ntfs-3g, the
 * host's form out of it.
 */
#include "bridge_internal.h"

#include <errno.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>

#include <unicode/unorm2.h>
#include <unicode/ustring.h>

static _Atomic(int) name_form = NTFSB_NAME_FORM_STORED;

void ntfsb_set_name_form(ntfsb_name_form form) {
    atomic_store(&name_form, (int)form);
}

ntfsb_name_form ntfsb_get_name_form(void) {
    return (ntfsb_name_form)atomic_load(&name_form);
}

static char *copy_text(const char *text, size_t length) {
    char *copy = malloc(length + 1);
    if (!copy) {
        errno = ENOMEM;
        return NULL;
    }
    memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

static bool is_ascii(const char *text, size_t length) {
    for (size_t i = 0; i < length; i++)
        if ((unsigned char)text[i] >= 0x80)
            return false;
    return true;
}

static int errno_of(UErrorCode status) {
    if (status == U_MEMORY_ALLOCATION_ERROR)
        return ENOMEM;
    if (status == U_INVALID_CHAR_FOUND || status == U_ILLEGAL_CHAR_FOUND ||
        status == U_TRUNCATED_CHAR_FOUND)
        return EILSEQ;
    return EINVAL;
}

/* UTF-8 to UTF-16; a malloc'd buffer, its length in *units. */
static UChar *to_utf16(const char *text, int32_t length, int32_t *units, UErrorCode *status) {
    int32_t needed = 0;
    u_strFromUTF8(NULL, 0, &needed, text, length, status);
    if (*status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(*status))
        return NULL;
    *status = U_ZERO_ERROR;
    UChar *buffer = malloc(((size_t)needed + 1) * sizeof *buffer);
    if (!buffer) {
        *status = U_MEMORY_ALLOCATION_ERROR;
        return NULL;
    }
    u_strFromUTF8(buffer, needed + 1, units, text, length, status);
    if (U_FAILURE(*status)) {
        free(buffer);
        return NULL;
    }
    return buffer;
}

static UChar *normalize(const UNormalizer2 *form, const UChar *text, int32_t units, int32_t *out,
                        UErrorCode *status) {
    int32_t needed = unorm2_normalize(form, text, units, NULL, 0, status);
    if (*status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(*status))
        return NULL;
    *status = U_ZERO_ERROR;
    UChar *buffer = malloc(((size_t)needed + 1) * sizeof *buffer);
    if (!buffer) {
        *status = U_MEMORY_ALLOCATION_ERROR;
        return NULL;
    }
    *out = unorm2_normalize(form, text, units, buffer, needed + 1, status);
    if (U_FAILURE(*status)) {
        free(buffer);
        return NULL;
    }
    return buffer;
}

static char *to_utf8(const UChar *text, int32_t units, UErrorCode *status) {
    int32_t needed = 0;
    u_strToUTF8(NULL, 0, &needed, text, units, status);
    if (*status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(*status))
        return NULL;
    *status = U_ZERO_ERROR;
    char *buffer = malloc((size_t)needed + 1);
    if (!buffer) {
        *status = U_MEMORY_ALLOCATION_ERROR;
        return NULL;
    }
    u_strToUTF8(buffer, needed + 1, NULL, text, units, status);
    if (U_FAILURE(*status)) {
        free(buffer);
        return NULL;
    }
    buffer[needed] = '\0';
    return buffer;
}

typedef const UNormalizer2 *(*normalizer_getter)(UErrorCode *);

/* `name` in the form `getter` gives; invalid UTF-8 fails with EILSEQ. */
static char *normalized(const char *name, normalizer_getter getter) {
    if (!name) {
        errno = EINVAL;
        return NULL;
    }
    size_t length = strlen(name);
    if (is_ascii(name, length))
        return copy_text(name, length);
    if (length > INT32_MAX / 4) {
        errno = ENAMETOOLONG;
        return NULL;
    }
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2 *form = getter(&status);
    int32_t units = 0, normal_units = 0;
    UChar *utf16 = form ? to_utf16(name, (int32_t)length, &units, &status) : NULL;
    UChar *normal = utf16 ? normalize(form, utf16, units, &normal_units, &status) : NULL;
    char *result = normal ? to_utf8(normal, normal_units, &status) : NULL;
    free(utf16);
    free(normal);
    if (!result)
        errno = errno_of(status);
    return result;
}

char *ntfsb_name_to_library(const char *name) {
    return normalized(name, unorm2_getNFCInstance);
}

char *ntfsb_name_to_host(const char *name) {
    if (ntfsb_get_name_form() == NTFSB_NAME_FORM_DECOMPOSED)
        return normalized(name, unorm2_getNFDInstance);
    if (!name) {
        errno = EINVAL;
        return NULL;
    }
    return copy_text(name, strlen(name));
}
