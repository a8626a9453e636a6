# Every link and picture of the README and docs/ that points into the repository leads to a file there.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

# Inline links and pictures, reference definitions, and HTML's src and href.
targets() {
    grep -oE '\]\([^) ]+|^\[[^]]+\]: *[^ ]+|(src|href)="[^"]+"' "$1" |
        sed -E 's/^\]\(//; s/^\[[^]]+\]: *//; s/^(src|href)="(.*)"$/\2/'
}

broken=0
for page in "$root"/README.md "$root"/docs/*.md; do
    while IFS= read -r target; do
        target=${target%%#*}
        [[ -z $target || $target =~ ^[a-z]+: ]] && continue
        if [[ ! -e $(dirname "$page")/$target ]]; then
            echo "${page#"$root"/} links $target, which is not there"
            broken=1
        fi
    done < <(targets "$page")
done
exit $broken
