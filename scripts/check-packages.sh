#!/usr/bin/env bash
# Builds the Debian packages from the committed tree (a copy, so that the build's products stay
# out of it), checks them with lintian and by their contents, then unpacks the program's package
# and starts it, unattended and offscreen, against a fresh PostgreSQL installation that the
# package's own cotizaciones-admin sets up.
#   QM_PACKAGE_DIR  where the copy, the packages and the logs go (default build-packages/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${QM_PACKAGE_DIR:-$root/build-packages}
tree=$work/arbol
start_seconds=120
admin_seconds=300

fail() {
  echo "check-packages: $*" >&2
  exit 1
}

# The copy keeps one path between runs so that the compiler cache serves the next build.
build_packages() {
  rm -rf "$tree" "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo
  mkdir -p "$tree"
  git -C "$root" archive HEAD | tar -x -C "$tree"
  local cache_dir
  cache_dir=$(ccache --get-config cache_dir 2>/dev/null || true)
  echo "Building the packages from $(git -C "$root" rev-parse --short HEAD) in $tree"
  if ! (cd "$tree" &&
        CCACHE_DIR=${CCACHE_DIR:-$cache_dir} CCACHE_BASEDIR=$tree CCACHE_NOHASHDIR=true \
        DEB_BUILD_OPTIONS="nocheck noddebs" dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" >&2
    fail "the package build failed; see $work/build.log"
  fi
  # What follows must not lean on the tree the packages were built from.
  rm -rf "$tree"
}

run_lintian() {
  if ! lintian --fail-on error --info "$work"/cotizaciones_*.changes >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log" >&2
    fail "lintian found errors"
  fi
  echo "lintian: no errors ($(grep -c '^W: ' "$work/lintian.log" || true) warnings, see $work/lintian.log)"
}

package_file() {
  local files=("$work/$1"_*.deb)
  [ -f "${files[0]}" ] || fail "package $1 was not built"
  echo "${files[0]}"
}

# Every listed path is in the package; nothing under /usr/local, no test, benchmark, fuzz or
# demo program.
check_contents() {
  local package=$1
  shift
  local listing
  listing=$(dpkg-deb -c "$(package_file "$package")" | awk '{print $6}' | sed 's|^\./|/|')
  local path
  for path in "$@"; do
    grep -qxF -- "$path" <<<"$listing" || fail "$package lacks $path"
  done
  if grep -E '^/usr/local/|_test$|_tests$|_bench$|/fuzz_|qm-demo-setup|demo_mail_catcher' <<<"$listing"; then
    fail "$package holds the files above, which belong to the tests, the benchmarks or the demo"
  fi
  echo "$package: contents as expected ($(wc -l <<<"$listing") entries)"
}

check_program_package() {
  local paths=(
    /usr/bin/cotizaciones /usr/bin/cotizaciones-admin /usr/bin/qm-dbsetup
    /usr/share/applications/cotizaciones.desktop
    /usr/share/metainfo/com.quorvanta.cotizaciones.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/cotizaciones.svg
    /usr/share/cotizaciones/templates/CotiEmpresa.html
    /usr/share/cotizaciones/templates/mail.html
    /usr/share/cotizaciones/db/security.xml
    /usr/share/cotizaciones/db/schema/coti.sql
    /usr/share/cotizaciones/db/postgresql/dua.sql
    /usr/share/man/man1/cotizaciones.1.gz
    /usr/share/man/man1/qm-dbsetup.1.gz
    /usr/share/man/man8/cotizaciones-admin.8.gz
    /usr/share/doc/cotizaciones/guia-administrador.md
  )
  local size
  for size in 16 22 24 32 48 64 128 256; do
    paths+=("/usr/share/icons/hicolor/${size}x${size}/apps/cotizaciones.png")
  done
  check_contents cotizaciones "${paths[@]}"
  check_contents cotizaciones-respuestas /usr/bin/cotizaciones-respuestas \
    /lib/systemd/system/cotizaciones-respuestas.service \
    /usr/share/man/man8/cotizaciones-respuestas.8.gz
}

check_metadata() {
  local unpacked=$1
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic \
      "$unpacked/usr/share/metainfo/com.quorvanta.cotizaciones.metainfo.xml" ||
      fail "the AppStream metadata is not valid"
  fi
}

# The executables need only the system's libraries (the build tree is gone by now).
check_libraries() {
  local unpacked=$1 program missing
  for program in "$unpacked"/usr/bin/*; do
    missing=$(ldd "$program" | grep 'not found' || true)
    [ -z "$missing" ] || fail "$(basename "$program") needs libraries the system lacks: $missing"
  done
}

# The set-up of a shared installation, then the workstation command, which checks that each
# data source connects and that the program reaches its event loop (QM_QUIT_AFTER_STARTUP,
# offscreen) with nothing but the end of an unattended log-in in its log.
start_program() {
  local unpacked=$1 scratch=$2
  local pg_state=$scratch/pg admin=$unpacked/usr/bin/cotizaciones-admin
  "$root/scripts/pg-test-server.sh" start "$pg_state"
  local server=(--servidor 127.0.0.1 --puerto "$(cat "$pg_state/port")")
  printf '%s' "${QM_DB_ADMIN_PASSWORD:-vobrintal}" >"$scratch/clave-sysdba"
  printf 'admin-de-prueba' >"$scratch/clave-admin"
  mkdir -p "$scratch/odbc" "$scratch/quorvanta"
  cp /etc/odbcinst.ini "$scratch/odbc/odbcinst.ini"
  export ODBCSYSINI=$scratch/odbc QUORVANTA_ROOT=$scratch/quorvanta
  timeout "$admin_seconds" "$admin" "${server[@]}" --usuario-servidor postgres \
    --clave-archivo "$scratch/clave-sysdba" --clave-programa-archivo "$scratch/clave-sysdba" \
    --clave-admin-archivo "$scratch/clave-admin" --grupo "$(id -gn)" \
    --plantillas "$unpacked/usr/share/cotizaciones/templates" \
    --programa "$unpacked/usr/bin/cotizaciones" ||
    fail "the unpacked cotizaciones-admin could not set up the installation"
  timeout "$admin_seconds" "$unpacked/usr/bin/qm-dbsetup" --alias COTI --database coti ||
    fail "the unpacked qm-dbsetup did not find the installed database layouts"
  timeout "$admin_seconds" "$admin" puesto "${server[@]}" \
    --programa "$unpacked/usr/bin/cotizaciones" --espera "$start_seconds" ||
    fail "the unpacked program did not start on the new installation"
}

mkdir -p "$work"
build_packages
run_lintian
check_program_package
scratch=$(mktemp -d /tmp/qm-paquete-XXXXXX)
trap '"$root/scripts/pg-test-server.sh" stop "$scratch/pg"; rm -rf "$scratch"' EXIT
dpkg-deb -x "$(package_file cotizaciones)" "$scratch/raiz"
dpkg-deb -x "$(package_file cotizaciones-respuestas)" "$scratch/raiz"
check_metadata "$scratch/raiz"
check_libraries "$scratch/raiz"
start_program "$scratch/raiz" "$scratch"
echo "Packages checked: $(cd "$work" && ls ./*.deb | tr '\n' ' ')"
