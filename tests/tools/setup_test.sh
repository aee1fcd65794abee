#!/usr/bin/env bash
# What the set-up decides on other systems and with a sudo that cannot ask for a password. Nothing is installed:
# dpkg-query, apt-get and sudo are stand-ins, and the last two write down how they were called.
set -u
source "$(dirname "$0")/../support/expect.sh"
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
# Readable by the user without rights that some cases run as.
chmod 755 "$fake"
cp "$(dirname "$0")/../../tools/setup.sh" "$fake"
mkdir "$fake/bin"

# No package is installed. Sudo runs its command when it needs no password, and otherwise fails as it does without a
# terminal to ask on.
printf '#!/bin/sh\nexit 1\n' >"$fake/bin/dpkg-query"
cat >"$fake/bin/apt-get" <<EOF
#!/bin/sh
echo "\${AS_SUDO:+sudo }apt-get \$*" >>"$fake/calls"
EOF
cat >"$fake/bin/sudo" <<'EOF'
#!/bin/sh
if [ -z "${SUDO_PASSWORDLESS:-}" ]; then
  [ "$1" = -n ] || echo "sudo: a terminal is required to read the password" >&2
  exit 1
fi
[ "$1" = -n ] && exit 0
AS_SUDO=1 exec "$@"
EOF
chmod 755 "$fake"/bin/*

printf 'ID=debian\nVERSION_ID="12"\n' >"$fake/debian"
printf 'NAME="Ubuntu"\nID=ubuntu\nID_LIKE=debian\n' >"$fake/ubuntu"
printf "ID=linuxmint\nID_LIKE='ubuntu debian'" >"$fake/mint" # The last line may lack its newline.
printf 'ID=fedora\nID_LIKE="rhel centos"\nNAME="Not debian"\n' >"$fake/fedora"
printf 'ID=debianish\n' >"$fake/debianish"

# attempt OS [VAR=VALUE...]: asks for one package on that system, in a session with no terminal.
attempt() {
  local os=$1
  shift
  : >"$fake/calls"
  chmod 666 "$fake/calls"
  env "$@" SIMMORA_OS_RELEASE="$fake/$os" PATH="$fake/bin:$PATH" ${as_user-} setsid -w \
    bash -c 'set -euo pipefail; source "$1"; require_packages g++' _ "$fake/setup.sh" </dev/null
}

for os in debian ubuntu mint; do
  expect 0 'Installing g++' attempt "$os" SUDO_PASSWORDLESS=1
  expect 0 '*apt-get -q update*apt-get -q install -y --no-install-recommends g++' cat "$fake/calls"
done
for os in fedora debianish missing; do
  expect 0 'This is neither Debian nor made from it*g++' attempt "$os"
  expect 0 '' cat "$fake/calls"
done

# The rest as a user who needs sudo.
((EUID == 0)) && as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
expect 1 'Packages are missing, and sudo cannot ask for a password without a terminal.*apt-get install g++' \
  attempt debian
expect 0 '' cat "$fake/calls"
expect 0 'Installing g++' attempt debian SUDO_PASSWORDLESS=1
expect 0 $'sudo apt-get -q update\nsudo apt-get -q install -y --no-install-recommends g++' cat "$fake/calls"
exit $status
